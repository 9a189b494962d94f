/*
 * Holds one reported call event as plain values. The converter in BaseConversions.cpp creates an
 * empty event, fills it through the setters and appends the labels through labelListRef();
 * describe() then reads the members. No setter checks its value or touches another member.
 */
#pragma once

#include "cmd/core/Command.h"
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
    // The text setters take their argument by value and move it in, so a temporary, as the
    // converter passes, is not copied again.
    void setUserName(QString userName) { m_userName = std::move(userName); }
    QString eventType() const { return m_eventType; }
    void setEventType(QString eventType) { m_eventType = std::move(eventType); }
    QString eventId() const { return m_eventId; }
    void setEventId(QString eventId) { m_eventId = std::move(eventId); }
    QString eventDetails() const { return m_eventDetails; }
    void setEventDetails(QString eventDetails) { m_eventDetails = std::move(eventDetails); }
    bool outbound() const { return m_outbound; }
    void setOutbound(bool outbound) { m_outbound = outbound; }
    bool internal() const { return m_internal; }
    void setInternal(bool internal) { m_internal = internal; }
    QString sourceName() const { return m_sourceName; }
    void setSourceName(QString sourceName) { m_sourceName = std::move(sourceName); }
    QString sourceNumber() const { return m_sourceNumber; }
    void setSourceNumber(QString sourceNumber) { m_sourceNumber = std::move(sourceNumber); }
    // Callers have to keep the value in a qint64 as well: an id such as 3000000000 does not fit an
    // int.
    qint64 sourcePhonebookEntryId() const { return m_sourcePhonebookEntryId; }
    void setSourcePhonebookEntryId(qint64 sourcePhonebookEntryId)
    {
        m_sourcePhonebookEntryId = sourcePhonebookEntryId;
    }
    QString targetName() const { return m_targetName; }
    void setTargetName(QString targetName) { m_targetName = std::move(targetName); }
    QString targetNumber() const { return m_targetNumber; }
    void setTargetNumber(QString targetNumber) { m_targetNumber = std::move(targetNumber); }
    qint64 targetPhonebookEntryId() const { return m_targetPhonebookEntryId; }
    void setTargetPhonebookEntryId(qint64 targetPhonebookEntryId)
    {
        m_targetPhonebookEntryId = targetPhonebookEntryId;
    }
    // Milliseconds since the epoch. A message without the timestamp gives 0, and a time before
    // 1970 wraps to a huge number: one second before it is 18446744073709550616. Compare with care
    // before subtracting.
    quint64 busySince() const { return m_busySince; }
    void setBusySince(quint64 busySince) { m_busySince = busySince; }
    QString device() const { return m_device; }
    void setDevice(QString device) { m_device = std::move(device); }
    QString fromName() const { return m_fromName; }
    void setFromName(QString fromName) { m_fromName = std::move(fromName); }
    QString fromNumber() const { return m_fromNumber; }
    void setFromNumber(QString fromNumber) { m_fromNumber = std::move(fromNumber); }
    QString fromResource() const { return m_fromResource; }
    void setFromResource(QString fromResource) { m_fromResource = std::move(fromResource); }
    // Unsigned, unlike the phonebook entry ids, so mixing the two kinds in one variable can change
    // the sign of large values.
    quint64 phonecallId() const { return m_phonecallId; }
    void setPhonecallId(quint64 phonecallId) { m_phonecallId = phonecallId; }
    QString chain() const { return m_chain; }
    void setChain(QString chain) { m_chain = std::move(chain); }
    // Returns a copy; changing it does not change the event. Use setLabelList() to replace the
    // whole list, or labelListRef() to edit it.
    router::LabelList labelList() const { return m_labelList; }
    void setLabelList(const router::LabelList& labelList) { m_labelList = labelList; }
    // Gives direct access to the member, so that converters can append without copying the list.
    // The reference is valid only as long as the event lives.
    router::LabelList& labelListRef() { return m_labelList; }
    bool resume() const { return m_resume; }
    void setResume(bool resume) { m_resume = resume; }

    void describe(CommandDescription& description) const override;

private:
    QString m_userName;
    QString m_eventType;
    QString m_eventId;
    QString m_eventDetails;
    // The flags and numbers need their initial values, since they would otherwise be indeterminate
    // in a new event; the QString members start out empty by themselves.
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
