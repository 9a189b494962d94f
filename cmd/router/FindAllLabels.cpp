/*
 * Builds a request without parameters, which consists solely of its submessage being present.
 */
#include "cmd/router/FindAllLabels.h"

#include "message.pb.h"

namespace qv::cmd::router {

FindAllLabels::FindAllLabels()
    : Command(QStringLiteral("router"), QStringLiteral("FindAllLabels"))
{ }

void FindAllLabels::fillProto(qv::proto::message::ClientMessage& message) const
{
    // Called for its side effect: it creates the empty submessage.
    message.mutable_findalllabels();
}

} // namespace qv::cmd::router
