#include "cmd/mobile/MobileConversions.h"

#include "cmd/core/CommandConverters.h"
#include "cmd/mobile/ReadyToDial.h"
#include "cmd/mobile/StartPairingResponse.h"

namespace qv::cmd::mobile {

namespace {

void fillReadyToDial(ReadyToDial& command, const qv::proto::legacy::ReadyToDial& wire)
{
    command.setGateway(QString::fromStdString(wire.gateway()));
}

void fillStartPairingResponse(
    StartPairingResponse& command, const qv::proto::legacy::StartPairingResponse& wire)
{
    command.setJid(QString::fromStdString(wire.jid()));
    command.setPassword(QString::fromStdString(wire.password()));
    command.setHost(QString::fromStdString(wire.host()));
    command.setQrcode(QString::fromStdString(wire.qrcode()));
    command.setPhoneNumber(QString::fromStdString(wire.phonenumber()));
    command.setLifetime(wire.lifetime());
}

} // namespace

void registerConversions(CommandConverters& converters)
{
    using qv::proto::message::ServerMessage;
    converters.add<ReadyToDial>(ServerMessage::kReadyToDial, &ServerMessage::readytodial, &fillReadyToDial);
    converters.add<StartPairingResponse>(ServerMessage::kStartPairingResponse,
        &ServerMessage::startpairingresponse, &fillStartPairingResponse);
}

} // namespace qv::cmd::mobile
