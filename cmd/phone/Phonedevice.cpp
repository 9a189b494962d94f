#include "cmd/phone/Phonedevice.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::phone {

Phonedevice::Phonedevice()
    : Command(QStringLiteral("phone"), QStringLiteral("Phonedevice"))
{ }

void Phonedevice::fillProtoPhonedevice(qv::proto::legacy::Phonedevice* message) const
{
    message->set_id(m_id);
    message->set_name(m_name.toStdString());
    message->set_caption(m_caption.toStdString());
    message->set_type(m_type.toStdString());
    for (const QString& capability : m_capabilities)
        message->add_capabilities(capability.toStdString());
    // peeruser and peerpass stay out: the client never hands the device's SIP credentials back.
    message->set_srtp(m_srtp);
    message->set_paired(m_paired);
    message->set_gsmonly(m_gsmOnly);
    message->set_gsmnumber(m_gsmNumber.toStdString());
}

void Phonedevice::describe(CommandDescription& description) const
{
    description.add("id", m_id);
    description.add("name", m_name);
    description.add("caption", m_caption);
    description.add("type", m_type);
    description.add("capabilities", m_capabilities);
    description.addSecret("peeruser", m_peeruser);
    description.addSecret("peerpass", m_peerpass);
    description.add("srtp", m_srtp);
    description.add("paired", m_paired);
    description.add("gsmOnly", m_gsmOnly);
    description.add("gsmNumber", m_gsmNumber);
}

} // namespace qv::cmd::phone
