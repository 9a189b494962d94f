#include "areas/GroupArea.h"

#include "PbxSimulator.h"
#include "areas/ContactArea.h"
#include "areas/EventArea.h"
#include "rtc.pb.h"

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

// "groups/group-5" to its contact name "contacts/group-5", and the same for a participant
// ("groups/group-5/participants/user-2" to "contacts/user-2").
std::string contactNameOf(const std::string& name)
{
    return "contacts/" + name.substr(name.rfind('/') + 1);
}

// The event of a participant ("groups/group-5/participants/user-2") who joined or left its group,
// stamped with the time it happened.
qv::proto::event::Event participantEvent(const std::string& participant)
{
    qv::proto::event::Event event;
    event.set_source(participant);
    const std::string::size_type cut = participant.find("/participants/");
    event.set_target(cut == std::string::npos ? std::string() : participant.substr(0, cut));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    event.mutable_update_time()->set_seconds(now / 1000);
    event.mutable_update_time()->set_nanos(int(now % 1000) * 1000000);
    return event;
}

} // namespace

int GroupArea::startGroupCall(const QString& group, const QString& user, const QString& userDisplayName)
{
    setConferenceState(group, qv::proto::contact::STATE_ACTIVE);
    ServerMessage message;
    qv::proto::rtc::GroupCallStartedEvent* event = message.mutable_groupcallstartedevent();
    event->set_initiator(
        QStringLiteral("%1/participants/%2").arg(group, user.section(QLatin1Char('/'), -1)).toStdString());
    event->set_initiator_display_name(userDisplayName.toStdString());
    if (ContactArea* contacts = simulator()->area<ContactArea>())
        event->set_group_display_name(
            contacts->contact(QString::fromStdString(contactNameOf(group.toStdString())))
                .display_name()
                .value());
    return simulator()->push(message);
}

int GroupArea::endGroupCall(const QString& group)
{
    setConferenceState(group, qv::proto::contact::STATE_INACTIVE);
    ServerMessage message;
    message.mutable_groupcallendedevent()->set_name(group.toStdString());
    return simulator()->push(message);
}

void GroupArea::setConferenceState(const QString& group, int state)
{
    ContactArea* contacts = simulator()->area<ContactArea>();
    if (!contacts)
        return;
    qv::proto::contact::Contact contact
        = contacts->contact(QString::fromStdString(contactNameOf(group.toStdString())));
    if (!contact.has_groupcontact())
        return;
    contact.mutable_groupcontact()->set_state(qv::proto::contact::GroupState(state));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    contact.mutable_update_time()->set_seconds(now / 1000);
    contact.mutable_update_time()->set_nanos(int(now % 1000) * 1000000);
    contacts->changeContact(contact);
}

ContactArea* GroupArea::confirmingContacts() const
{
    return m_confirmThroughContacts ? simulator()->area<ContactArea>() : nullptr;
}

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
        ContactArea* contacts = confirmingContacts();
        if (!contacts)
            return { reply };
        // After the answer, as the client learns the group's name from it.
        qv::proto::contact::Contact details;
        details.set_name(contactNameOf(created->name()));
        details.mutable_display_name()->set_value(group.title());
        if (!group.avatar().empty())
            details.mutable_avatar()->set_value(group.avatar());
        details.mutable_groupcontact()->set_type(group.type());
        contacts->setContact(details);
        contacts->addFolder(str(created->name()));
        // The user who made the group is its first participant, after the group is known.
        const std::string creator = created->name() + "/participants/"
            + contacts->contactList().me().contact().substr(std::string("contacts/").size());
        qv::proto::event::Event joined = participantEvent(creator);
        joined.mutable_payload()->mutable_chat_participantadded()->mutable_participant()->set_name(creator);
        joined.mutable_payload()->mutable_chat_participantadded()->mutable_participant()->set_contact(
            contacts->contactList().me().contact());
        EventArea* events = simulator()->area<EventArea>();
        events->appendEvent(joined);
        ServerMessage pushed;
        *pushed.mutable_eventsevent()->add_events() = events->events().last();
        return { reply, contacts->listChangedEvent(), contacts->contactsChangedEvent({ details }), pushed };
    }
    case ClientMessage::kUpdateGroupRequest: {
        const auto& request = message.updategrouprequest();
        m_record << QStringLiteral("update %1 mask=%2 title=%3 avatar=%4 type=%5")
                        .arg(str(request.group().name()), mask(request.update_mask()),
                            str(request.group().title()))
                        .arg(request.group().avatar().size())
                        .arg(int(request.group().type()));
        *reply.mutable_updategroupresponse()->mutable_group() = request.group();
        ContactArea* contacts = confirmingContacts();
        if (!contacts)
            return { reply };
        const QString contactName = QString::fromStdString(contactNameOf(request.group().name()));
        qv::proto::contact::Contact details = contacts->contact(contactName);
        details.set_name(contactName.toStdString());
        for (const std::string& path : request.update_mask().paths()) {
            if (path == "title")
                details.mutable_display_name()->set_value(request.group().title());
            else if (path == "avatar")
                details.mutable_avatar()->set_value(request.group().avatar());
            else if (path == "type")
                details.mutable_groupcontact()->set_type(request.group().type());
        }
        contacts->setContact(details);
        return { reply, contacts->contactsChangedEvent({ details }) };
    }
    case ClientMessage::kCreateParticipantRequest: {
        const auto& request = message.createparticipantrequest();
        m_record << QStringLiteral("add %1 %2 muted=%3")
                        .arg(str(request.parent()), str(request.participant().contact()))
                        .arg(int(request.participant().muted()));
        auto* created = reply.mutable_createparticipantresponse()->mutable_participant();
        *created = request.participant();
        const QString contact = str(request.participant().contact());
        created->set_name(QStringLiteral("%1/%2")
                              .arg(str(request.parent()), contact.section(QLatin1Char('/'), -1))
                              .toStdString());
        if (ContactArea* contacts = confirmingContacts())
            contacts->addToFolder(str(request.parent()).section(QLatin1Char('/'), 0, 1), contact);
        qv::proto::event::Event joined = participantEvent(created->name());
        *joined.mutable_payload()->mutable_chat_participantadded()->mutable_participant() = *created;
        simulator()->pushEvent(joined);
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
        *event.mutable_payload()->mutable_chat_participantupdated()->mutable_participant()
            = request.participant();
        simulator()->pushEvent(event);
        return { reply };
    }
    case ClientMessage::kDeleteParticipantRequest: {
        const std::string& name = message.deleteparticipantrequest().name();
        m_record << QStringLiteral("delete %1").arg(str(name));
        reply.mutable_deleteparticipantresponse();
        qv::proto::event::Event event = participantEvent(name);
        event.mutable_payload()->mutable_chat_participantdeleted()->set_name(name);
        if (ContactArea* contacts = confirmingContacts(); contacts && !event.target().empty()) {
            const std::string member = contactNameOf(name);
            const QString group = str(event.target());
            if (member == contacts->contactList().me().contact()) {
                // The user left: the group is gone from the user's list, and its contact says so.
                const QString contactName = QString::fromStdString(contactNameOf(event.target()));
                qv::proto::contact::Contact details = contacts->contact(contactName);
                details.set_name(contactName.toStdString());
                details.mutable_groupcontact()->mutable_deleted()->set_value(true);
                contacts->setContact(details);
                contacts->removeFolder(group);
                simulator()->push(contacts->contactsChangedEvent({ details }));
            } else {
                contacts->removeFromFolder(group, str(member));
            }
        }
        simulator()->pushEvent(event);
        return { reply };
    }
    default:
        return {};
    }
}

} // namespace pbxsim
