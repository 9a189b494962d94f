#include "data/journal/PhonecallRecord.h"

#include "cmd/phonecall/PhonecallRecord.h"

namespace data {

PhonecallRecord::PhonecallRecord(
    const qv::cmd::phonecall::PhonecallRecord& record, const bool& placedByUser, QObject* parent)
    : QObject(parent)
    , m_id(record.id())
    , m_timestamp(record.timestamp().date())
    , m_duration(int(record.duration()))
    , m_name(record.dstName())
    , m_number(record.dstNumber())
    , m_location(placedByUser ? record.srcLocationName() : record.dstLocationName())
    , m_device(placedByUser ? record.srcDeviceName() : record.dstDeviceName())
    , m_prefix(placedByUser ? record.dstPrefix() : record.srcPrefix())
    , m_result(record.result())
    , m_dstUsrId(qint64(record.dstUserId()))
    , m_holdDuration(int(record.holdDuration()))
    , m_connectedDuration(int(record.connected()))
    , m_srcPhonebookId(record.srcPhonebookEntryId())
    , m_dstPhonebookId(record.dstPhonebookEntryId())
{ }

} // namespace data
