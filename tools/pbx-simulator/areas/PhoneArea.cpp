/*
 * Works in both directions. For commands, command() builds the message, send() numbers and pushes
 * it, and the client's Success or Failure under that number lands in m_answers. The id returned by
 * send() is the only link between the two, so a caller must keep it. Quality reports and preferred
 * devices start at the client and are recorded and answered at once.
 */
#include "areas/PhoneArea.h"

#include "PbxSimulator.h"

namespace pbxsim {

QList<SimulatorArea::ClientMessage::MsgCase> PhoneArea::cases() const
{
    return { ClientMessage::kSuccess, ClientMessage::kFailure, ClientMessage::kCallQualityStatsRequest,
        ClientMessage::kSetPreferredDeviceRequest };
}

QList<SimulatorArea::ServerMessage> PhoneArea::answer(const ClientMessage& message, int)
{
    switch (message.msg_case()) {
    case ClientMessage::kSuccess:
        // Success and Failure are themselves answers, so they get no reply. Any id is accepted,
        // whether or not send() issued it.
        m_answers.append({ message.id(), true, QString::fromStdString(message.success().message()) });
        return {};
    case ClientMessage::kFailure:
        m_answers.append({ message.id(), false, QString::fromStdString(message.failure().message()) });
        return {};
    case ClientMessage::kCallQualityStatsRequest: {
        m_reports.append(message.callqualitystatsrequest());
        ServerMessage reply;
        reply.set_id(message.id());
        // The outcome shapes only the reply; the report is stored whatever it is.
        reply.mutable_callqualitystatsresponse()->set_outcome(m_outcome);
        return { reply };
    }
    case ClientMessage::kSetPreferredDeviceRequest: {
        m_preferredDevices.append(QString::fromStdString(message.setpreferreddevicerequest().name()));
        ServerMessage reply;
        reply.set_id(message.id());
        reply.mutable_setpreferreddeviceresponse();
        return { reply };
    }
    default:
        return {};
    }
}

void PhoneArea::clearRecord()
{
    // The id counter is kept, so a late answer to an earlier command cannot pass for the answer to
    // a new one.
    m_answers.clear();
    m_reports.clear();
    m_preferredDevices.clear();
}

// Arguments a command has no use for are ignored: the channel matters to Hold, Offhook and Dtmf,
// the argument to Dial, Dtmf and Transfer. The id is left for send() to set.
SimulatorArea::ServerMessage PhoneArea::command(
    Command kind, const QString& device, const QString& channel, const QString& argument)
{
    ServerMessage message;
    const std::string deviceText = device.toStdString();
    switch (kind) {
    case Command::Dial:
        message.mutable_dial()->set_device(deviceText);
        message.mutable_dial()->set_target(argument.toStdString());
        break;
    case Command::Hold:
        message.mutable_hold()->set_device(deviceText);
        message.mutable_hold()->set_channel(channel.toStdString());
        break;
    case Command::Offhook:
        message.mutable_offhook()->set_device(deviceText);
        message.mutable_offhook()->set_channel(channel.toStdString());
        break;
    case Command::Dtmf:
        message.mutable_dtmf()->set_device(deviceText);
        message.mutable_dtmf()->set_channel(channel.toStdString());
        message.mutable_dtmf()->set_digits(argument.toStdString());
        break;
    case Command::Transfer:
        message.mutable_phonetransfer()->set_device(deviceText);
        message.mutable_phonetransfer()->set_target(argument.toStdString());
        break;
    case Command::Conference:
        message.mutable_conference()->set_device(deviceText);
        break;
    }
    return message;
}

// Takes a copy, so one built command can be sent repeatedly, each time under its own id: 900000,
// then 900001.
quint64 PhoneArea::send(ServerMessage command)
{
    const quint64 id = m_nextId++;
    command.set_id(id);
    simulator()->push(command);
    return id;
}

bool PhoneArea::hasAnswer(quint64 id) const
{
    for (const Answer& answer : m_answers) {
        if (answer.id == id)
            return true;
    }
    return false;
}

// The first match wins. Without one, the default has id 0 and success false, which reads like a
// failure, so ask hasAnswer() first.
PhoneArea::Answer PhoneArea::answerTo(quint64 id) const
{
    for (const Answer& answer : m_answers) {
        if (answer.id == id)
            return answer;
    }
    return {};
}

} // namespace pbxsim
