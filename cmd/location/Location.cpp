#include "cmd/location/Location.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::location {

Location::Location()
    : CommandList(QStringLiteral("location"), QStringLiteral("Location"))
{ }

void Location::fillProtoLocation(qv::proto::legacy::Location* message) const
{
    message->set_name(m_displayName.toStdString());
    message->set_isstatic(m_isstatic);
    message->set_id(m_name.mid(m_name.lastIndexOf(QLatin1Char('-')) + 1).toInt(nullptr, 10));
    message->set_username(m_username.toStdString());
    for (const DeviceEntry& entry : items)
        entry.fillProtoDevice(message->add_deviceentries());
}

void Location::describe(CommandDescription& description) const
{
    description.add("displayName", m_displayName);
    description.add("isstatic", m_isstatic);
    description.add("username", m_username);
    description.add("name", m_name);
    description.addList("items", items);
}

} // namespace qv::cmd::location
