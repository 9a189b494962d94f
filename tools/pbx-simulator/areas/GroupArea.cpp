#include "areas/GroupArea.h"

#include "PbxSimulator.h"

#include <QDateTime>

namespace pbxsim {

namespace {

QString str(const std::string& text)
{
    return QString::fromStdString(text);
}

QString mask(const google::protobuf::FieldMask& fieldMask)
{
    QStringList paths;
    for (const std::string& path : fieldMask.paths())
        paths << str(path);
    return paths.join(QLatin1Char(','));
}

} // namespace

QList<SimulatorArea::ClientMessage::MsgCase> GroupArea::cases() const
{
    return { ClientMessage::kCreateGroupRequest, ClientMessage::kUpdateGroupRequest,
        ClientMessage::kCreateParticipantRequest, ClientMessage::kUpdateParticipantRequest,
        ClientMessage::kDeleteParticipantRequest };
}

QList<SimulatorArea::ServerMessage> GroupArea::answer(const ClientMessage& message, int)
{
    ServerMessage reply;
    reply.set_id(message.id());
    switch (message.msg_case()) {
    case ClientMessage::kCreateGroupRequest: {
        const auto& group = message.creategrouprequest().group();
        m_record << QStringLiteral("create %1 type=%2 avatar=%3")
                        .arg(str(group.title()))
                        .arg(int(group.type()))
                        .arg(group.avatar().size());
        auto* created = reply.mutable_creategroupresponse()->mutable_group();
        *created = group;
        created->set_name(QStringLiteral("groups/group-%1").arg(m_nextGroup++).toStdString());
        return { reply };
    }
    case ClientMessage::kUpdateGroupRequest: {
        const auto& request = message.updategrouprequest();
        m_record << QStringLiteral("update %1 mask=%2 title=%3 avatar=%4 type=%5")
                        .arg(str(request.group().name()), mask(request.update_mask()), str(request.group().title()))
                        .arg(request.group().avatar().size())
                        .arg(int(request.group().type()));
        *reply.mutable_updategroupresponse()->mutable_group() = request.group();
        return { reply };
    }
    case ClientMessage::kCreateParticipantRequest: {
        const auto& request = message.createparticipantrequest();
        m_record << QStringLiteral("add %1 %2 muted=%3")
                        .arg(str(request.parent()), str(request.participant().contact()))
                        .arg(int(request.participant().muted()));
        auto* created = reply.mutable_createparticipantresponse()->mutable_participant();
        *created = request.participant();
        const QString contact = str(request.participant().contact());
        created->set_name(
            QStringLiteral("%1/%2").arg(str(request.parent()), contact.section(QLatin1Char('/'), -1)).toStdString());
        return { reply };
    }
    case ClientMessage::kUpdateParticipantRequest: {
        const auto& request = message.updateparticipantrequest();
        m_record << QStringLiteral("mute %1 mask=%2 muted=%3 until=%4")
                        .arg(str(request.participant().name()), mask(request.update_mask()))
                        .arg(int(request.participant().muted()))
                        .arg(request.participant().muted_until().seconds());
        *reply.mutable_updateparticipantresponse()->mutable_participant() = request.participant();
        qv::proto::event::Event event;
        event.set_source(request.participant().name());
        *event.mutable_payload()->mutable_chat_participantupdated()->mutable_participant() = request.participant();
        simulator()->pushEvent(event);
        return { reply };
    }
    case ClientMessage::kDeleteParticipantRequest: {
        const std::string& name = message.deleteparticipantrequest().name();
        m_record << QStringLiteral("delete %1").arg(str(name));
        reply.mutable_deleteparticipantresponse();
        qv::proto::event::Event event;
        event.set_source(name);
        const std::string::size_type cut = name.find("/participants/");
        event.set_target(cut == std::string::npos ? std::string() : name.substr(0, cut));
        event.mutable_payload()->mutable_chat_participantdeleted()->set_name(name);
        simulator()->pushEvent(event);
        return { reply };
    }
    default:
        return {};
    }
}

} // namespace pbxsim
