#include "cmd/location/LogoutUser.h"

#include "message.pb.h"

namespace qv::cmd::location {

LogoutUser::LogoutUser()
    : Command(QStringLiteral("location"), QStringLiteral("LogoutUser"))
{ }

void LogoutUser::fillProto(qv::proto::message::ClientMessage& message) const
{
    message.mutable_logoutuser();
}

} // namespace qv::cmd::location
