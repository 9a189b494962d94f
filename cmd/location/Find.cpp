#include "cmd/location/Find.h"

#include "message.pb.h"

namespace qv::cmd::location {

Find::Find()
    : Command(QStringLiteral("location"), QStringLiteral("Find"))
{ }

void Find::fillProto(qv::proto::message::ClientMessage& message) const
{
    message.mutable_getdynamiclocationsrequest();
}

} // namespace qv::cmd::location
