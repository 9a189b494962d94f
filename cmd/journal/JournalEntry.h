#pragma once

#include "cmd/Command.h"
#include "cmd/router/LabelList.h"

#include <QString>

namespace qv::cmd::journal {

// One call-journal record; it has no wire form.
class JournalEntry : public Command
{
public:
    JournalEntry();

    QString eventId() const { return m_eventId; }
    void setEventId(const QString& eventId) { m_eventId = eventId; }
    QString eventType() const { return m_eventType; }
    void setEventType(const QString& eventType) { m_eventType = eventType; }
    int userId() const { return m_userId; }
    void setUserId(int userId) { m_userId = userId; }
    QString userName() const { return m_userName; }
    void setUserName(const QString& userName) { m_userName = userName; }
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    qint64 timestamp() const { return m_timestamp; }
    void setTimestamp(qint64 timestamp) { m_timestamp = timestamp; }
    bool inbound() const { return m_inbound; }
    void setInbound(bool inbound) { m_inbound = inbound; }
    bool internal() const { return m_internal; }
    void setInternal(bool internal) { m_internal = internal; }
    int duration() const { return m_duration; }
    void setDuration(int duration) { m_duration = duration; }
    int connected() const { return m_connected; }
    void setConnected(int connected) { m_connected = connected; }
    int deviceId() const { return m_deviceId; }
    void setDeviceId(int deviceId) { m_deviceId = deviceId; }
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString& deviceName) { m_deviceName = deviceName; }
    int locationId() const { return m_locationId; }
    void setLocationId(int locationId) { m_locationId = locationId; }
    QString locationName() const { return m_locationName; }
    void setLocationName(const QString& locationName) { m_locationName = locationName; }
    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QString number() const { return m_number; }
    void setNumber(const QString& number) { m_number = number; }
    int phonebookEntryId() const { return m_phonebookEntryId; }
    void setPhonebookEntryId(int phonebookEntryId) { m_phonebookEntryId = phonebookEntryId; }
    QString prefix() const { return m_prefix; }
    void setPrefix(const QString& prefix) { m_prefix = prefix; }
    QString result() const { return m_result; }
    void setResult(const QString& result) { m_result = result; }
    QString resultDetails() const { return m_resultDetails; }
    void setResultDetails(const QString& resultDetails) { m_resultDetails = resultDetails; }
    QString via() const { return m_via; }
    void setVia(const QString& via) { m_via = via; }
    QString viaDetails() const { return m_viaDetails; }
    void setViaDetails(const QString& viaDetails) { m_viaDetails = viaDetails; }
    QString extension() const { return m_extension; }
    void setExtension(const QString& extension) { m_extension = extension; }
    QString recordId() const { return m_recordId; }
    void setRecordId(const QString& recordId) { m_recordId = recordId; }
    QString voicemailId() const { return m_voicemailId; }
    void setVoicemailId(const QString& voicemailId) { m_voicemailId = voicemailId; }
    int phonecallRecordId() const { return m_phonecallRecordId; }
    void setPhonecallRecordId(int phonecallRecordId) { m_phonecallRecordId = phonecallRecordId; }
    QString chain() const { return m_chain; }
    void setChain(const QString& chain) { m_chain = chain; }
    router::LabelList labelList() const { return m_labelList; }
    void setLabelList(const router::LabelList& labelList) { m_labelList = labelList; }

    void describe(CommandDescription& description) const override;

private:
    QString m_eventId;
    QString m_eventType;
    int m_userId = 0;
    QString m_userName;
    int m_id = 0;
    qint64 m_timestamp = 0;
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
    router::LabelList m_labelList;
};

} // namespace qv::cmd::journal
