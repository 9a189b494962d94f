/*
 * A value holder for one journal record, with a getter and a setter for each field and no logic
 * between them. Related fields, such as an id and its name, are set separately, so the code that
 * fills the entry has to keep them consistent. Numbers start at 0, flags at false and texts as
 * null strings, and nothing records whether a field was ever set.
 */
#pragma once

#include "cmd/core/Command.h"
#include "cmd/router/LabelList.h"

#include <QString>

namespace qv::cmd::journal {

// One call-journal record; it has no wire form.
class JournalEntry : public Command
{
public:
    // Sets the module and tag only; the fields get their start values from the initialisers at
    // their declarations.
    JournalEntry();

    // A text, unlike the numeric id() below; the two are separate fields and not two forms of one
    // value.
    QString eventId() const { return m_eventId; }
    void setEventId(QString eventId) { m_eventId = std::move(eventId); }
    QString eventType() const { return m_eventType; }
    void setEventType(QString eventType) { m_eventType = std::move(eventType); }
    int userId() const { return m_userId; }
    void setUserId(int userId) { m_userId = userId; }
    QString userName() const { return m_userName; }
    void setUserName(QString userName) { m_userName = std::move(userName); }
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    // 64 bits wide, unlike the int fields: kept in a 32-bit int, a value above 2147483647 would
    // not fit.
    qint64 timestamp() const { return m_timestamp; }
    void setTimestamp(qint64 timestamp) { m_timestamp = timestamp; }
    bool inbound() const { return m_inbound; }
    void setInbound(bool inbound) { m_inbound = inbound; }
    bool internal() const { return m_internal; }
    void setInternal(bool internal) { m_internal = internal; }
    int duration() const { return m_duration; }
    void setDuration(int duration) { m_duration = duration; }
    // An int and not a flag, although the name reads like one; testing it as a bool would drop the
    // number.
    int connected() const { return m_connected; }
    void setConnected(int connected) { m_connected = connected; }
    int deviceId() const { return m_deviceId; }
    void setDeviceId(int deviceId) { m_deviceId = deviceId; }
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(QString deviceName) { m_deviceName = std::move(deviceName); }
    int locationId() const { return m_locationId; }
    void setLocationId(int locationId) { m_locationId = locationId; }
    QString locationName() const { return m_locationName; }
    void setLocationName(QString locationName) { m_locationName = std::move(locationName); }
    QString name() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }
    QString number() const { return m_number; }
    void setNumber(QString number) { m_number = std::move(number); }
    // 0 is also the start value, so it does not show whether an entry id was set.
    int phonebookEntryId() const { return m_phonebookEntryId; }
    void setPhonebookEntryId(int phonebookEntryId) { m_phonebookEntryId = phonebookEntryId; }
    QString prefix() const { return m_prefix; }
    void setPrefix(QString prefix) { m_prefix = std::move(prefix); }
    QString result() const { return m_result; }
    void setResult(QString result) { m_result = std::move(result); }
    // Independent of result(): setting a new result leaves the old details in place, so update
    // both when reusing an entry. The same goes for via and viaDetails.
    QString resultDetails() const { return m_resultDetails; }
    void setResultDetails(QString resultDetails) { m_resultDetails = std::move(resultDetails); }
    QString via() const { return m_via; }
    void setVia(QString via) { m_via = std::move(via); }
    QString viaDetails() const { return m_viaDetails; }
    void setViaDetails(QString viaDetails) { m_viaDetails = std::move(viaDetails); }
    QString extension() const { return m_extension; }
    void setExtension(QString extension) { m_extension = std::move(extension); }
    // A text, whereas phonecallRecordId() is an int; they are separate fields, and setting one
    // does not change the other.
    QString recordId() const { return m_recordId; }
    void setRecordId(QString recordId) { m_recordId = std::move(recordId); }
    QString voicemailId() const { return m_voicemailId; }
    void setVoicemailId(QString voicemailId) { m_voicemailId = std::move(voicemailId); }
    int phonecallRecordId() const { return m_phonecallRecordId; }
    void setPhonecallRecordId(int phonecallRecordId) { m_phonecallRecordId = phonecallRecordId; }
    QString chain() const { return m_chain; }
    void setChain(QString chain) { m_chain = std::move(chain); }
    // Returns a copy: changes to it do not reach the entry until it is passed back to
    // setLabelList().
    router::LabelList labelList() const { return m_labelList; }
    void setLabelList(const router::LabelList& labelList) { m_labelList = labelList; }

    void describe(CommandDescription& description) const override;

private:
    QString m_eventId;
    QString m_eventType;
    // The initialisers on the numbers and flags matter: without them these members would hold
    // indeterminate values in a new entry, while QString sets itself up.
    int m_userId = 0;
    QString m_userName;
    int m_id = 0;
    qint64 m_timestamp = 0;
    // With both flags false, a new entry reads as neither inbound nor internal until the setters
    // are called.
    bool m_inbound = false;
    bool m_internal = false;
    int m_duration = 0;
    int m_connected = 0;
    int m_deviceId = 0;
    QString m_deviceName;
    int m_locationId = 0;
    QString m_locationName;
    QString m_name;
    QString m_number;
    int m_phonebookEntryId = 0;
    QString m_prefix;
    QString m_result;
    QString m_resultDetails;
    QString m_via;
    QString m_viaDetails;
    QString m_extension;
    QString m_recordId;
    QString m_voicemailId;
    int m_phonecallRecordId = 0;
    QString m_chain;
    // Held by value, so copying the entry copies the labels too, and this header needs the full
    // LabelList type and not just a forward declaration.
    router::LabelList m_labelList;
};

} // namespace qv::cmd::journal
