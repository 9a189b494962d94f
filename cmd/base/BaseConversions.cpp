#include "cmd/base/BaseConversions.h"

#include "cmd/CommandFactory.h"
#include "cmd/base/Success.h"

namespace qv::cmd::base {

namespace {

void fillSuccess(Success& command, const qv::proto::legacy::Success& wire)
{
    command.setMessage(QString::fromStdString(wire.message()));
}

} // namespace

void registerConversions(CommandFactory& factory)
{
    using qv::proto::message::ServerMessage;
    factory.add<Success>(ServerMessage::kSuccess, &ServerMessage::success, &fillSuccess);
}

} // namespace qv::cmd::base
