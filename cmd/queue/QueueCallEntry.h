#pragma once

#include "cmd/core/Command.h"
#include "cmd/phonebook/PhonebookEntry.h"
#include "cmd/router/LabelList.h"

#include <QString>

namespace qv::cmd::queue {

// A call waiting in a queue; the call id keeps 64 bits like every call id of the client.
class QueueCallEntry : public Command
{
public:
    QueueCallEntry();

    int position() const { return m_position; }
    void setPosition(int position) { m_position = position; }
    QString channel() const { return m_channel; }
    void setChannel(QString channel) { m_channel = std::move(channel); }
    quint64 phonecall() const { return m_phonecall; }
    void setPhonecall(quint64 phonecall) { m_phonecall = phonecall; }
    QString uniqueId() const { return m_uniqueId; }
    void setUniqueId(QString uniqueId) { m_uniqueId = std::move(uniqueId); }
    qint64 waitingTime() const { return m_waitingTime; }
    void setWaitingTime(qint64 waitingTime) { m_waitingTime = waitingTime; }
    phonebook::PhonebookEntry phonebookEntry() const { return m_phonebookEntry; }
    void setPhonebookEntry(const phonebook::PhonebookEntry& phonebookEntry)
    {
        m_phonebookEntry = phonebookEntry;
    }
    router::LabelList labelList() const { return m_labelList; }
    void setLabelList(const router::LabelList& labelList) { m_labelList = labelList; }

    void describe(CommandDescription& description) const override;

private:
    int m_position = 0;
    QString m_channel;
    quint64 m_phonecall = 0;
    QString m_uniqueId;
    qint64 m_waitingTime = 0;
    phonebook::PhonebookEntry m_phonebookEntry;
    router::LabelList m_labelList;
};

} // namespace qv::cmd::queue
