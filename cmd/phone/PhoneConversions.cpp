#include "cmd/phone/PhoneConversions.h"

#include "cmd/core/CommandConverters.h"
#include "cmd/phone/Conference.h"
#include "cmd/phone/Dtmf.h"
#include "cmd/phone/Hold.h"
#include "cmd/phone/Offhook.h"
#include "cmd/phone/Register.h"
#include "cmd/phone/Transfer.h"

namespace qv::cmd::phone {

namespace {

void fillConference(Conference& command, const qv::proto::legacy::Conference& wire)
{
    command.setDevice(QString::fromStdString(wire.device()));
    command.setUserName(QString::fromStdString(wire.username()));
}

void fillDtmf(Dtmf& command, const qv::proto::legacy::Dtmf& wire)
{
    command.setDevice(QString::fromStdString(wire.device()));
    command.setUserName(QString::fromStdString(wire.username()));
    command.setChannel(QString::fromStdString(wire.channel()));
    command.setDigits(QString::fromStdString(wire.digits()));
}

void fillHold(Hold& command, const qv::proto::legacy::Hold& wire)
{
    command.setDevice(QString::fromStdString(wire.device()));
    command.setUserName(QString::fromStdString(wire.username()));
    command.setChannel(QString::fromStdString(wire.channel()));
}

void fillOffhook(Offhook& command, const qv::proto::legacy::Offhook& wire)
{
    command.setDevice(QString::fromStdString(wire.device()));
    command.setUserName(QString::fromStdString(wire.username()));
    command.setChannel(QString::fromStdString(wire.channel()));
}

void fillTransfer(Transfer& command, const qv::proto::legacy::PhoneTransfer& wire)
{
    command.setDevice(QString::fromStdString(wire.device()));
    command.setUserName(QString::fromStdString(wire.username()));
    command.setTarget(QString::fromStdString(wire.target()));
}

void fillRegister(Register& command, const qv::proto::legacy::Register& wire)
{
    command.setUser(QString::fromStdString(wire.user()));
    command.setUserAgent(QString::fromStdString(wire.useragent()));
    command.setPeerName(QString::fromStdString(wire.peername()));
}

} // namespace

void registerConversions(CommandConverters& converters)
{
    using qv::proto::message::ServerMessage;
    converters.add<Conference>(ServerMessage::kConference, &ServerMessage::conference, &fillConference);
    converters.add<Dtmf>(ServerMessage::kDtmf, &ServerMessage::dtmf, &fillDtmf);
    converters.add<Hold>(ServerMessage::kHold, &ServerMessage::hold, &fillHold);
    converters.add<Offhook>(ServerMessage::kOffhook, &ServerMessage::offhook, &fillOffhook);
    converters.add<Transfer>(ServerMessage::kPhoneTransfer, &ServerMessage::phonetransfer, &fillTransfer);
    converters.add<Register>(ServerMessage::kRegister, &ServerMessage::register_, &fillRegister);
}

} // namespace qv::cmd::phone
