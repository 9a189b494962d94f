#include "cmd/phonecall/PhonecallConversions.h"

#include "cmd/core/CommandConverters.h"
#include "cmd/phonecall/PhonecallRecordList.h"

namespace qv::cmd::phonecall {

namespace {

// The wire's data text is not read; the record's data stays an empty object.
void fillPhonecallRecord(PhonecallRecord& record, const qv::proto::legacy::PhonecallRecord& wire)
{
    record.setId(wire.id());
    // Whole seconds in local time; the nanoseconds are dropped, an absent timestamp is the epoch.
    record.setTimestamp(QDateTime::fromSecsSinceEpoch(wire.timestamp().seconds(), Qt::LocalTime));
    record.setParentId(wire.parentid());
    record.setChain(QString::fromStdString(wire.chain()));
    record.setResult(QString::fromStdString(wire.result()));
    record.setResultDetails(QString::fromStdString(wire.resultdetails()));
    record.setVia(QString::fromStdString(wire.via()));
    record.setViaDetails(QString::fromStdString(wire.viadetails()));
    record.setRecordId(QString::fromStdString(wire.recordid()));
    record.setDuration(wire.duration());
    record.setConnected(wire.connected());
    record.setHoldDuration(wire.holdduration());
    record.setHoldCount(wire.holdcount());
    record.setSrcInternal(wire.srcinternal());
    record.setSrcUserId(wire.srcuserid());
    record.setSrcUserName(QString::fromStdString(wire.srcusername()));
    record.setSrcName(QString::fromStdString(wire.srcname()));
    record.setSrcPhonebookEntryId(wire.srcphonebookentryid());
    record.setSrcDeviceId(wire.srcdeviceid());
    record.setSrcDeviceName(QString::fromStdString(wire.srcdevicename()));
    record.setSrcLocationId(wire.srclocationid());
    record.setSrcLocationName(QString::fromStdString(wire.srclocationname()));
    record.setSrcPrefix(QString::fromStdString(wire.srcprefix()));
    record.setSrcNumber(QString::fromStdString(wire.srcnumber()));
    record.setSrcExtension(QString::fromStdString(wire.srcextension()));
    record.setDstInternal(wire.dstinternal());
    record.setDstUserId(wire.dstuserid());
    record.setDstUserName(QString::fromStdString(wire.dstusername()));
    record.setDstName(QString::fromStdString(wire.dstname()));
    record.setDstPhonebookEntryId(wire.dstphonebookentryid());
    record.setDstDeviceId(wire.dstdeviceid());
    record.setDstDeviceName(QString::fromStdString(wire.dstdevicename()));
    record.setDstLocationId(wire.dstlocationid());
    record.setDstLocationName(QString::fromStdString(wire.dstlocationname()));
    record.setDstPrefix(QString::fromStdString(wire.dstprefix()));
    record.setDstNumber(QString::fromStdString(wire.dstnumber()));
    record.setDstExtension(QString::fromStdString(wire.dstextension()));
}

void fillPhonecallRecordList(PhonecallRecordList& list, const qv::proto::legacy::PhonecallRecordList& wire)
{
    list.items.reserve(wire.phonecallrecords_size());
    for (const qv::proto::legacy::PhonecallRecord& wireRecord : wire.phonecallrecords()) {
        PhonecallRecord record;
        fillPhonecallRecord(record, wireRecord);
        list.items.append(std::move(record));
    }
}

} // namespace

void registerConversions(CommandConverters& converters)
{
    using qv::proto::message::ServerMessage;
    converters.add<PhonecallRecordList>(
        ServerMessage::kPhonecallRecordList, &ServerMessage::phonecallrecordlist, &fillPhonecallRecordList);
}

} // namespace qv::cmd::phonecall
