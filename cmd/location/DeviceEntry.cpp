#include "cmd/location/DeviceEntry.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::location {

DeviceEntry::DeviceEntry()
    : Command(QStringLiteral("location"), QStringLiteral("DeviceEntry"))
{ }

void DeviceEntry::fillProtoDevice(qv::proto::legacy::DeviceEntry* message) const
{
    message->set_delayinternal(m_delayinternal);
    message->set_timeoutinternal(m_timeoutinternal);
    message->set_delayexternal(m_delayexternal);
    message->set_timeoutexternal(m_timeoutexternal);
    message->set_delayqueue(m_delayqueue);
    message->set_timeoutqueue(m_timeoutqueue);
    message->set_configurable(m_configurable);
    m_phonedevice.fillProtoPhonedevice(message->mutable_phonedevice());
}

void DeviceEntry::describe(CommandDescription& description) const
{
    description.add("configurable", m_configurable);
    description.add("delayinternal", m_delayinternal);
    description.add("timeoutinternal", m_timeoutinternal);
    description.add("delayexternal", m_delayexternal);
    description.add("timeoutexternal", m_timeoutexternal);
    description.add("delayqueue", m_delayqueue);
    description.add("timeoutqueue", m_timeoutqueue);
    description.addPart("phonedevice", m_phonedevice);
}

} // namespace qv::cmd::location
