#pragma once

#include "cmd/core/Command.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace qv::cmd::phonecall {

// One leg of a call as the PBX logged it: the calling (src) and the called (dst) side.
// User, device and location ids keep the full unsigned width of the wire.
class PhonecallRecord : public Command
{
public:
    PhonecallRecord();

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QDateTime timestamp() const { return m_timestamp; }
    void setTimestamp(const QDateTime& timestamp) { m_timestamp = timestamp; }
    int parentId() const { return m_parentId; }
    void setParentId(int parentId) { m_parentId = parentId; }
    QString chain() const { return m_chain; }
    void setChain(QString chain) { m_chain = std::move(chain); }
    QString result() const { return m_result; }
    void setResult(QString result) { m_result = std::move(result); }
    QString resultDetails() const { return m_resultDetails; }
    void setResultDetails(QString resultDetails) { m_resultDetails = std::move(resultDetails); }
    QString via() const { return m_via; }
    void setVia(QString via) { m_via = std::move(via); }
    QString viaDetails() const { return m_viaDetails; }
    void setViaDetails(QString viaDetails) { m_viaDetails = std::move(viaDetails); }
    QString recordId() const { return m_recordId; }
    void setRecordId(QString recordId) { m_recordId = std::move(recordId); }
    quint64 duration() const { return m_duration; }
    void setDuration(quint64 duration) { m_duration = duration; }
    quint64 connected() const { return m_connected; }
    void setConnected(quint64 connected) { m_connected = connected; }
    quint64 holdDuration() const { return m_holdDuration; }
    void setHoldDuration(quint64 holdDuration) { m_holdDuration = holdDuration; }
    int holdCount() const { return m_holdCount; }
    void setHoldCount(int holdCount) { m_holdCount = holdCount; }
    bool srcInternal() const { return m_srcInternal; }
    void setSrcInternal(bool srcInternal) { m_srcInternal = srcInternal; }
    quint64 srcUserId() const { return m_srcUserId; }
    void setSrcUserId(quint64 srcUserId) { m_srcUserId = srcUserId; }
    QString srcUserName() const { return m_srcUserName; }
    void setSrcUserName(QString srcUserName) { m_srcUserName = std::move(srcUserName); }
    QString srcName() const { return m_srcName; }
    void setSrcName(QString srcName) { m_srcName = std::move(srcName); }
    int srcPhonebookEntryId() const { return m_srcPhonebookEntryId; }
    void setSrcPhonebookEntryId(int srcPhonebookEntryId) { m_srcPhonebookEntryId = srcPhonebookEntryId; }
    quint64 srcDeviceId() const { return m_srcDeviceId; }
    void setSrcDeviceId(quint64 srcDeviceId) { m_srcDeviceId = srcDeviceId; }
    QString srcDeviceName() const { return m_srcDeviceName; }
    void setSrcDeviceName(QString srcDeviceName) { m_srcDeviceName = std::move(srcDeviceName); }
    quint64 srcLocationId() const { return m_srcLocationId; }
    void setSrcLocationId(quint64 srcLocationId) { m_srcLocationId = srcLocationId; }
    QString srcLocationName() const { return m_srcLocationName; }
    void setSrcLocationName(QString srcLocationName) { m_srcLocationName = std::move(srcLocationName); }
    QString srcPrefix() const { return m_srcPrefix; }
    void setSrcPrefix(QString srcPrefix) { m_srcPrefix = std::move(srcPrefix); }
    QString srcNumber() const { return m_srcNumber; }
    void setSrcNumber(QString srcNumber) { m_srcNumber = std::move(srcNumber); }
    QString srcExtension() const { return m_srcExtension; }
    void setSrcExtension(QString srcExtension) { m_srcExtension = std::move(srcExtension); }
    bool dstInternal() const { return m_dstInternal; }
    void setDstInternal(bool dstInternal) { m_dstInternal = dstInternal; }
    quint64 dstUserId() const { return m_dstUserId; }
    void setDstUserId(quint64 dstUserId) { m_dstUserId = dstUserId; }
    QString dstUserName() const { return m_dstUserName; }
    void setDstUserName(QString dstUserName) { m_dstUserName = std::move(dstUserName); }
    QString dstName() const { return m_dstName; }
    void setDstName(QString dstName) { m_dstName = std::move(dstName); }
    int dstPhonebookEntryId() const { return m_dstPhonebookEntryId; }
    void setDstPhonebookEntryId(int dstPhonebookEntryId) { m_dstPhonebookEntryId = dstPhonebookEntryId; }
    quint64 dstDeviceId() const { return m_dstDeviceId; }
    void setDstDeviceId(quint64 dstDeviceId) { m_dstDeviceId = dstDeviceId; }
    QString dstDeviceName() const { return m_dstDeviceName; }
    void setDstDeviceName(QString dstDeviceName) { m_dstDeviceName = std::move(dstDeviceName); }
    quint64 dstLocationId() const { return m_dstLocationId; }
    void setDstLocationId(quint64 dstLocationId) { m_dstLocationId = dstLocationId; }
    QString dstLocationName() const { return m_dstLocationName; }
    void setDstLocationName(QString dstLocationName) { m_dstLocationName = std::move(dstLocationName); }
    QString dstPrefix() const { return m_dstPrefix; }
    void setDstPrefix(QString dstPrefix) { m_dstPrefix = std::move(dstPrefix); }
    QString dstNumber() const { return m_dstNumber; }
    void setDstNumber(QString dstNumber) { m_dstNumber = std::move(dstNumber); }
    QString dstExtension() const { return m_dstExtension; }
    void setDstExtension(QString dstExtension) { m_dstExtension = std::move(dstExtension); }
    QJsonObject data() const { return m_data; }
    void setData(const QJsonObject& data) { m_data = data; }

    void describe(CommandDescription& description) const override;

private:
    int m_id = 0;
    QDateTime m_timestamp;
    int m_parentId = 0;
    QString m_chain;
    QString m_result;
    QString m_resultDetails;
    QString m_via;
    QString m_viaDetails;
    QString m_recordId;
    quint64 m_duration = 0;
    quint64 m_connected = 0;
    quint64 m_holdDuration = 0;
    int m_holdCount = 0;
    bool m_srcInternal = false;
    quint64 m_srcUserId = 0;
    QString m_srcUserName;
    QString m_srcName;
    int m_srcPhonebookEntryId = 0;
    quint64 m_srcDeviceId = 0;
    QString m_srcDeviceName;
    quint64 m_srcLocationId = 0;
    QString m_srcLocationName;
    QString m_srcPrefix;
    QString m_srcNumber;
    QString m_srcExtension;
    bool m_dstInternal = false;
    quint64 m_dstUserId = 0;
    QString m_dstUserName;
    QString m_dstName;
    int m_dstPhonebookEntryId = 0;
    quint64 m_dstDeviceId = 0;
    QString m_dstDeviceName;
    quint64 m_dstLocationId = 0;
    QString m_dstLocationName;
    QString m_dstPrefix;
    QString m_dstNumber;
    QString m_dstExtension;
    QJsonObject m_data;
};

} // namespace qv::cmd::phonecall
