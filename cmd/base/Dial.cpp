/*
 * Writes a dial request into an outgoing ClientMessage and lists its fields for a description.
 * fillDial() in BaseConversions.cpp reads the same five fields in the other direction, so a new
 * field needs a line in all three places.
 */
#include "cmd/base/Dial.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::base {

Dial::Dial()
    : Command(QStringLiteral("base"), QStringLiteral("Dial"))
{ }

void Dial::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_dial();
    // All five texts are written, empty ones too; nothing here chooses between target and
    // viasetting.
    wire->set_target(m_target.toStdString());
    wire->set_viasetting(m_viasetting.toStdString());
    wire->set_prefix(m_prefix.toStdString());
    wire->set_device(m_device.toStdString());
    wire->set_username(m_userName.toStdString());
}

void Dial::describe(CommandDescription& description) const
{
    description.add("target", m_target);
    description.add("prefix", m_prefix);
    description.add("viasetting", m_viasetting);
    description.add("device", m_device);
    description.add("userName", m_userName);
}

} // namespace qv::cmd::base
