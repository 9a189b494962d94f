// Fuzzes the command factory and the conversions of the legacy server messages. The input is read
// twice: as a whole server envelope, and as the body of one legacy member chosen by its first byte,
// so that the fuzzer reaches deep into every member. Every member the factory knows must give a
// command, every other member none; each command must describe itself for the log; and a command
// that travels both ways (or the user information, which writes itself back into an envelope) must
// be stable: what it writes, read again by the factory and written again, gives the same bytes.

#include "cmd/factory/CommandFactory.h"
#include "cmd/xmppuser/UserInfo.h"

#include <QtGlobal>

#include <cstdint>
#include <cstdlib>
#include <google/protobuf/stubs/logging.h>
#include <string>
#include <vector>

using qv::cmd::CommandFactory;
using qv::proto::message::ClientMessage;
using qv::proto::message::ServerMessage;
namespace pb = google::protobuf;

namespace {

// The members of the envelope that the factory converts.
const std::vector<const pb::FieldDescriptor*>& convertedMembers()
{
    static const std::vector<const pb::FieldDescriptor*> members = [] {
        std::vector<const pb::FieldDescriptor*> found;
        const pb::OneofDescriptor* oneof = ServerMessage::descriptor()->FindOneofByName("msg");
        for (int i = 0; i < oneof->field_count(); ++i) {
            if (CommandFactory::Instance().converts(ServerMessage::MsgCase(oneof->field(i)->number())))
                found.push_back(oneof->field(i));
        }
        return found;
    }();
    return members;
}

const pb::FieldDescriptor* memberField(const ServerMessage& message)
{
    return ServerMessage::descriptor()->FindFieldByNumber(int(message.msg_case()));
}

// The bytes that the command writes of itself, or an empty result when it writes nothing.
bool writeBack(const CommandPtr& cmd, const pb::FieldDescriptor* serverField, std::string* bytes)
{
    if (const auto* info = dynamic_cast<const qv::cmd::xmppuser::UserInfo*>(cmd.data())) {
        ServerMessage written;
        info->fillProtoMsg(written);
        *bytes = written.userinfo().SerializeAsString();
        return true;
    }
    // The members that travel both ways have the same name in both envelopes.
    const pb::FieldDescriptor* clientField
        = ClientMessage::descriptor()->FindFieldByName(serverField->name());
    if (!clientField || clientField->message_type() != serverField->message_type())
        return false;
    ClientMessage written;
    if (!cmd->writeEnvelope(written) || written.msg_case() != ClientMessage::MsgCase(clientField->number()))
        std::abort();
    *bytes = written.GetReflection()->GetMessage(written, clientField).SerializeAsString();
    return true;
}

CommandPtr convert(const ServerMessage& message)
{
    const CommandPtr cmd = CommandFactory::Instance().Create(message);
    const bool known = message.msg_case() != ServerMessage::MSG_NOT_SET
        && CommandFactory::Instance().converts(message.msg_case());
    if (bool(cmd) != known)
        std::abort();
    if (cmd && (cmd->iqId() != qv::cmd::Command::idText(message.id()) || cmd->description().isEmpty()))
        std::abort();
    return cmd;
}

void check(const ServerMessage& message)
{
    const CommandPtr cmd = convert(message);
    if (!cmd)
        return;
    const pb::FieldDescriptor* field = memberField(message);
    std::string first;
    if (!writeBack(cmd, field, &first))
        return;

    ServerMessage again;
    if (!again.GetReflection()->MutableMessage(&again, field)->ParseFromString(first))
        std::abort();
    const CommandPtr second = convert(again);
    std::string secondBytes;
    if (!writeBack(second, field, &secondBytes) || secondBytes != first)
        std::abort();
}

void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) { }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Invalid UTF-8 is an expected input; keep protobuf's error lines out of the run.
    pb::SetLogHandler(nullptr);
    qInstallMessageHandler(&dropMessage);
    convertedMembers();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ServerMessage envelope;
    if (envelope.ParseFromArray(data, int(size)))
        check(envelope);

    if (size == 0)
        return 0;
    const auto& members = convertedMembers();
    const pb::FieldDescriptor* field = members[data[0] % members.size()];
    ServerMessage member;
    member.set_id(data[0]);
    if (member.GetReflection()->MutableMessage(&member, field)->ParseFromArray(data + 1, int(size - 1)))
        check(member);
    return 0;
}
