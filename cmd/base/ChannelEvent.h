#pragma once

#include "cmd/Command.h"
#include "cmd/router/LabelList.h"

#include <QString>

namespace qv::cmd::base {

// A change of a call on one of the user's devices, as the server reports it. The call id and
// the phonebook entry ids keep the full width of the wire, so that two calls never collide.
class ChannelEvent : public Command
{
public:
    ChannelEvent();

    QString userName() const { return m_userName; }
    void setUserName(const QString& userName) { m_userName = userName; }
    QString eventType() const { return m_eventType; }
    void setEventType(const QString& eventType) { m_eventType = eventType; }
    QString eventId() const { return m_eventId; }
    void setEventId(const QString& eventId) { m_eventId = eventId; }
    QString eventDetails() const { return m_eventDetails; }
    void setEventDetails(const QString& eventDetails) { m_eventDetails = eventDetails; }
    bool outbound() const { return m_outbound; }
    void setOutbound(bool outbound) { m_outbound = outbound; }
    bool internal() const { return m_internal; }
    void setInternal(bool internal) { m_internal = internal; }
    QString sourceName() const { return m_sourceName; }
    void setSourceName(const QString& sourceName) { m_sourceName = sourceName; }
    QString sourceNumber() const { return m_sourceNumber; }
    void setSourceNumber(const QString& sourceNumber) { m_sourceNumber = sourceNumber; }
    qint64 sourcePhonebookEntryId() const { return m_sourcePhonebookEntryId; }
    void setSourcePhonebookEntryId(qint64 sourcePhonebookEntryId)
    {
        m_sourcePhonebookEntryId = sourcePhonebookEntryId;
    }
    QString targetName() const { return m_targetName; }
    void setTargetName(const QString& targetName) { m_targetName = targetName; }
    QString targetNumber() const { return m_targetNumber; }
    void setTargetNumber(const QString& targetNumber) { m_targetNumber = targetNumber; }
    qint64 targetPhonebookEntryId() const { return m_targetPhonebookEntryId; }
    void setTargetPhonebookEntryId(qint64 targetPhonebookEntryId)
    {
        m_targetPhonebookEntryId = targetPhonebookEntryId;
    }
    quint64 busySince() const { return m_busySince; }
    void setBusySince(quint64 busySince) { m_busySince = busySince; }
    QString device() const { return m_device; }
    void setDevice(const QString& device) { m_device = device; }
    QString fromName() const { return m_fromName; }
    void setFromName(const QString& fromName) { m_fromName = fromName; }
    QString fromNumber() const { return m_fromNumber; }
    void setFromNumber(const QString& fromNumber) { m_fromNumber = fromNumber; }
    QString fromResource() const { return m_fromResource; }
    void setFromResource(const QString& fromResource) { m_fromResource = fromResource; }
    quint64 phonecallId() const { return m_phonecallId; }
    void setPhonecallId(quint64 phonecallId) { m_phonecallId = phonecallId; }
    QString chain() const { return m_chain; }
    void setChain(const QString& chain) { m_chain = chain; }
    router::LabelList labelList() const { return m_labelList; }
    void setLabelList(const router::LabelList& labelList) { m_labelList = labelList; }
    router::LabelList& labelListRef() { return m_labelList; }
    bool resume() const { return m_resume; }
    void setResume(bool resume) { m_resume = resume; }

    void describe(CommandDescription& description) const override;

private:
    QString m_userName;
    QString m_eventType;
    QString m_eventId;
    QString m_eventDetails;
    bool m_outbound = false;
    bool m_internal = false;
    QString m_sourceName;
    QString m_sourceNumber;
    qint64 m_sourcePhonebookEntryId = 0;
    QString m_targetName;
    QString m_targetNumber;
    qint64 m_targetPhonebookEntryId = 0;
    quint64 m_busySince = 0;
    QString m_device;
    QString m_fromName;
    QString m_fromNumber;
    QString m_fromResource;
    quint64 m_phonecallId = 0;
    QString m_chain;
    router::LabelList m_labelList;
    bool m_resume = false;
};

} // namespace qv::cmd::base
