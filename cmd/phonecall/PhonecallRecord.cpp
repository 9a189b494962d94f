#include "cmd/phonecall/PhonecallRecord.h"

#include "cmd/core/CommandDescription.h"

#include <QJsonDocument>

namespace qv::cmd::phonecall {

PhonecallRecord::PhonecallRecord()
    : Command(QStringLiteral("phonecall"), QStringLiteral("PhonecallRecord"))
{ }

void PhonecallRecord::describe(CommandDescription& description) const
{
    description.add("id", m_id);
    description.add("timestamp", m_timestamp.toUTC().toString(Qt::ISODate));
    description.add("parentId", m_parentId);
    description.add("chain", m_chain);
    description.add("result", m_result);
    description.add("resultDetails", m_resultDetails);
    description.add("via", m_via);
    description.add("viaDetails", m_viaDetails);
    description.add("recordId", m_recordId);
    description.add("duration", m_duration);
    description.add("connected", m_connected);
    description.add("holdDuration", m_holdDuration);
    description.add("holdCount", m_holdCount);
    description.add("srcInternal", m_srcInternal);
    description.add("srcUserId", m_srcUserId);
    description.add("srcUserName", m_srcUserName);
    description.add("srcName", m_srcName);
    description.add("srcPhonebookEntryId", m_srcPhonebookEntryId);
    description.add("srcDeviceId", m_srcDeviceId);
    description.add("srcDeviceName", m_srcDeviceName);
    description.add("srcLocationId", m_srcLocationId);
    description.add("srcLocationName", m_srcLocationName);
    description.add("srcPrefix", m_srcPrefix);
    description.add("srcNumber", m_srcNumber);
    description.add("srcExtension", m_srcExtension);
    description.add("dstInternal", m_dstInternal);
    description.add("dstUserId", m_dstUserId);
    description.add("dstUserName", m_dstUserName);
    description.add("dstName", m_dstName);
    description.add("dstPhonebookEntryId", m_dstPhonebookEntryId);
    description.add("dstDeviceId", m_dstDeviceId);
    description.add("dstDeviceName", m_dstDeviceName);
    description.add("dstLocationId", m_dstLocationId);
    description.add("dstLocationName", m_dstLocationName);
    description.add("dstPrefix", m_dstPrefix);
    description.add("dstNumber", m_dstNumber);
    description.add("dstExtension", m_dstExtension);
    description.add("data", QString::fromUtf8(QJsonDocument(m_data).toJson(QJsonDocument::Compact)));
}

} // namespace qv::cmd::phonecall
