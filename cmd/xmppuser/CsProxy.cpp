/*
 * Copies the bag's two addresses into the wire message under the same keys that fillCsProxy()
 * inserts, so both must change together.
 */
#include "cmd/xmppuser/CsProxy.h"

#include "message.pb.h"

namespace qv::cmd::xmppuser {

CsProxy::CsProxy()
    : ExpandoCommand(QStringLiteral("xmppuser"), QStringLiteral("CsProxy"))
{ }

void CsProxy::fillProtoMsg(qv::proto::legacy::CsProxy* message) const
{
    message->set_voipmedia(value(QStringLiteral("VOIP_MEDIA")).toStdString());
    message->set_voipsip(value(QStringLiteral("VOIP_SIP")).toStdString());
}

} // namespace qv::cmd::xmppuser
