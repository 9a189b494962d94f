#pragma once

#include "cmd/core/Command.h"
#include "cmd/router/LabelList.h"

#include <QString>

namespace qv::cmd::base {

// A call that the user may pick up for a colleague or from a queue.
class PickupEvent : public Command
{
public:
    PickupEvent();

    QString eventType() const { return m_eventType; }
    void setEventType(QString eventType) { m_eventType = std::move(eventType); }
    QString eventId() const { return m_eventId; }
    void setEventId(QString eventId) { m_eventId = std::move(eventId); }
    QString sourceName() const { return m_sourceName; }
    void setSourceName(QString sourceName) { m_sourceName = std::move(sourceName); }
    QString sourceNumber() const { return m_sourceNumber; }
    void setSourceNumber(QString sourceNumber) { m_sourceNumber = std::move(sourceNumber); }
    int sourcePhonebookEntryId() const { return m_sourcePhonebookEntryId; }
    void setSourcePhonebookEntryId(int sourcePhonebookEntryId)
    {
        m_sourcePhonebookEntryId = sourcePhonebookEntryId;
    }
    int target() const { return m_target; }
    void setTarget(int target) { m_target = target; }
    QString targetName() const { return m_targetName; }
    void setTargetName(QString targetName) { m_targetName = std::move(targetName); }
    int targetPhonebookEntryId() const { return m_targetPhonebookEntryId; }
    void setTargetPhonebookEntryId(int targetPhonebookEntryId)
    {
        m_targetPhonebookEntryId = targetPhonebookEntryId;
    }
    QString queue() const { return m_queue; }
    void setQueue(QString queue) { m_queue = std::move(queue); }
    QString queueName() const { return m_queueName; }
    void setQueueName(QString queueName) { m_queueName = std::move(queueName); }
    router::LabelList labelList() const { return m_labelList; }
    void setLabelList(const router::LabelList& labelList) { m_labelList = labelList; }
    router::LabelList& labelListRef() { return m_labelList; }

    void describe(CommandDescription& description) const override;

private:
    QString m_eventType;
    QString m_eventId;
    QString m_sourceName;
    QString m_sourceNumber;
    int m_sourcePhonebookEntryId = 0;
    int m_target = 0;
    QString m_targetName;
    int m_targetPhonebookEntryId = 0;
    QString m_queue;
    QString m_queueName;
    router::LabelList m_labelList;
};

} // namespace qv::cmd::base
