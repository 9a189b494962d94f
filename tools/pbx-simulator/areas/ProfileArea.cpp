/*
 * Keeps each user's profiles in memory and answers the requests on them. A request runs through
 * answer(): the connection is mapped to a user, a scripted failure or check() decides the outcome,
 * and only then is the stored list changed and sent out again. Refused requests are recorded like
 * successful ones. Apart from the requests, advanceClock() compares the weekly triggers with the
 * time passed since the last call, makes the winning profile active through switchTo() and writes
 * its status into the user's contact in ContactArea.
 */
#include "areas/ProfileArea.h"

#include "PbxSimulator.h"
#include "WeeklySchedule.h"
#include "areas/ContactArea.h"

#include <QTimeZone>

namespace pbxsim {

namespace {

// Turns "users/user-7" into "contacts/user-7". The copy is needed because replace() changes the
// string in place.
QString userContactName(const QString& user)
{
    QString name = user;
    return name.replace(QLatin1String("users/"), QLatin1String("contacts/"));
}

} // namespace

QList<SimulatorArea::ClientMessage::MsgCase> ProfileArea::cases() const
{
    return { ClientMessage::kCreateProfileRequest, ClientMessage::kGetProfileRequest,
        ClientMessage::kUpdateProfileRequest, ClientMessage::kDeleteProfileRequest };
}

// Falls back to the default user when there is no simulator or it knows no user for the
// connection.
QString ProfileArea::userOf(int connection) const
{
    const QString user = simulator() ? simulator()->resourceOf(connection) : QString();
    return user.isEmpty() ? m_defaultUser : user;
}

// The pointer leads into the stored list, so it must not be kept across a change to that user's
// profiles. Null means an unknown user or an unknown name.
const ProfileArea::Profile* ProfileArea::profile(const QString& user, const QString& name) const
{
    const auto found = m_profiles.constFind(user);
    if (found == m_profiles.constEnd())
        return nullptr;
    for (const Profile& profile : *found) {
        if (QString::fromStdString(profile.name()) == name)
            return &profile;
    }
    return nullptr;
}

// Holds one failure per message case: a second call for the same case before a request arrives
// replaces the first.
void ProfileArea::failNext(ClientMessage::MsgCase msgCase, Failure::Reason reason, const QString& text)
{
    m_failNext.insert(msgCase, qMakePair(reason, text));
}

// FAILURE_UNKNOWN stands for "no objection" here, and answer() tests for it. The order decides
// which reason is given: for an update, a protected name comes before a missing profile, and that
// before a bad time zone.
ProfileArea::Failure::Reason ProfileArea::check(const ClientMessage& message, const QString& user) const
{
    // A case-sensitive search anywhere in the name, so it is decided without looking at the stored
    // profiles.
    const auto changesOthers = [](const QString& name) {
        return name.contains(QLatin1String("system")) || name.contains(QLatin1String("admin"));
    };
    switch (message.msg_case()) {
    case ClientMessage::kCreateProfileRequest: {
        const QTimeZone zone(
            QByteArray::fromStdString(message.create_profile_request().profile().timezone()));
        return zone.isValid() ? Failure::FAILURE_UNKNOWN : Failure::FAILURE_PROFILE_TIMEZONE_INVALID;
    }
    case ClientMessage::kUpdateProfileRequest: {
        const Profile& sent = message.update_profile_request().profile();
        const QString name = QString::fromStdString(sent.name());
        if (changesOthers(name))
            return Failure::FAILURE_PROFILE_CRUD_PERMISSIONS;
        if (!profile(user, name))
            return Failure::FAILURE_PROFILE_CRUD_USER_NOT_OWNER;
        return QTimeZone(QByteArray::fromStdString(sent.timezone())).isValid()
            ? Failure::FAILURE_UNKNOWN
            : Failure::FAILURE_PROFILE_TIMEZONE_INVALID;
    }
    case ClientMessage::kDeleteProfileRequest: {
        const QString name = QString::fromStdString(message.delete_profile_request().name());
        if (changesOthers(name))
            return Failure::FAILURE_PROFILE_CRUD_PERMISSIONS;
        if (!profile(user, name))
            return Failure::FAILURE_PROFILE_CRUD_USER_NOT_OWNER;
        // For a user without an active profile the lookup gives an empty string, which does not
        // equal the name of a normal profile, so the delete goes through.
        return m_active.value(user) == name ? Failure::FAILURE_PROFILE_CRUD_ACTIVE : Failure::FAILURE_UNKNOWN;
    }
    case ClientMessage::kGetProfileRequest:
        return profile(user, QString::fromStdString(message.get_profile_request().name()))
            ? Failure::FAILURE_UNKNOWN
            : Failure::FAILURE_PROFILE_CRUD_SERVER_ERROR;
    default:
        return Failure::FAILURE_UNKNOWN;
    }
}

QList<SimulatorArea::ServerMessage> ProfileArea::answer(const ClientMessage& message, int connection)
{
    const QString user = userOf(connection);
    // Filled in step by step below: the name and profile from the message, the failure once the
    // request is judged. For a create the name holds the parent, which is used again when the
    // profile is stored.
    Request record { message.msg_case(), connection, user, {}, {}, Failure::FAILURE_UNKNOWN };
    switch (message.msg_case()) {
    case ClientMessage::kCreateProfileRequest:
        record.name = QString::fromStdString(message.create_profile_request().parent());
        record.profile = message.create_profile_request().profile();
        break;
    case ClientMessage::kUpdateProfileRequest:
        record.profile = message.update_profile_request().profile();
        record.name = QString::fromStdString(record.profile.name());
        break;
    case ClientMessage::kGetProfileRequest:
        record.name = QString::fromStdString(message.get_profile_request().name());
        break;
    case ClientMessage::kDeleteProfileRequest:
        record.name = QString::fromStdString(message.delete_profile_request().name());
        break;
    default:
        return {};
    }

    ServerMessage reply;
    reply.set_id(message.id());
    QString failureText;
    // A scripted failure comes before check() and replaces it, so it also hits a request that
    // would have been refused for another reason.
    if (const auto scripted = m_failNext.constFind(message.msg_case()); scripted != m_failNext.constEnd()) {
        record.failure = scripted->first;
        failureText = scripted->second;
        // Removed on use, so the next request of this case is judged normally. Reason and text are
        // copied out first, as the iterator is no longer valid afterwards.
        m_failNext.erase(scripted);
    } else {
        record.failure = check(message, user);
    }
    // A refusal returns here, before the stored profiles are touched and without a list being
    // sent.
    if (record.failure != Failure::FAILURE_UNKNOWN) {
        reply.mutable_failure()->set_reason(record.failure);
        reply.mutable_failure()->set_message(
            (failureText.isEmpty() ? QStringLiteral("profile request refused (%1)")
                                         .arg(QString::fromStdString(Failure::Reason_Name(record.failure)))
                                   : failureText)
                .toStdString());
        m_requests.append(record);
        return { reply };
    }

    QList<Profile>& stored = m_profiles[user];
    bool changed = false;
    switch (message.msg_case()) {
    case ClientMessage::kCreateProfileRequest: {
        Profile created = record.profile;
        // Without a parent, the first create for "users/user-7" is named
        // "users/user-7/profiles/profile-100" and the next one ends in 101. The counter is shared
        // by all users, and a name sent with the profile is overwritten.
        const QString parent = record.name.isEmpty() ? user + QStringLiteral("/profiles") : record.name;
        created.set_name(QStringLiteral("%1/profile-%2").arg(parent).arg(m_nextProfile++).toStdString());
        stored.append(created);
        *reply.mutable_create_profile_response()->mutable_profile() = created;
        changed = true;
        break;
    }
    case ClientMessage::kUpdateProfileRequest:
        // The sent profile replaces the stored one as a whole; nothing is merged, so a field left
        // out of the update is lost.
        for (Profile& profile : stored) {
            if (profile.name() == record.profile.name())
                profile = record.profile;
        }
        *reply.mutable_update_profile_response()->mutable_profile() = record.profile;
        changed = true;
        break;
    case ClientMessage::kGetProfileRequest:
        *reply.mutable_get_profile_response()->mutable_profile() = *profile(user, record.name);
        break;
    case ClientMessage::kDeleteProfileRequest:
        stored.erase(std::remove_if(stored.begin(), stored.end(),
                         [&record](const Profile& profile) {
                             return QString::fromStdString(profile.name()) == record.name;
                         }),
            stored.end());
        reply.mutable_delete_profile_response();
        changed = true;
        break;
    default:
        break;
    }
    m_requests.append(record);
    // The answer first, then the new list to every connection of the user (this one included).
    QList<ServerMessage> answers { reply };
    if (changed) {
        const ServerMessage list = fullListEvent(user);
        // The requesting connection gets the list through the returned answers, which keeps it
        // behind the reply. The user's other connections are not part of this exchange and need a
        // push.
        for (int other : simulator()->connections()) {
            if (other == connection)
                answers.append(list);
            else if (userOf(other) == user)
                simulator()->push(list, other);
        }
    }
    return answers;
}

QList<SimulatorArea::ServerMessage> ProfileArea::afterSessionStart(int connection)
{
    // A simulator given no profiles for the user sends no list (the exchanges the tests count stay).
    const QString user = userOf(connection);
    // Tests for the key, not for content: a user given an empty list, or whose last profile was
    // deleted, still gets an empty list event.
    if (!m_profiles.contains(user))
        return {};
    return { fullListEvent(user) };
}

// Carries only the name and status of each profile; time zone and triggers have to be fetched with
// a get request. No id is set, as the event answers no request. An unknown user gives an empty
// list.
SimulatorArea::ServerMessage ProfileArea::fullListEvent(const QString& user) const
{
    ServerMessage event;
    qv::proto::profile::FullProfileListEvent* list = event.mutable_full_profile_list_event();
    for (const Profile& profile : m_profiles.value(user)) {
        qv::proto::profile::FullProfileListEvent::ProfileListEntry* entry = list->add_entries();
        entry->set_name(profile.name());
        if (profile.has_profile_info())
            *entry->mutable_profile_info() = profile.profile_info();
    }
    return event;
}

QList<ProfileArea::Request> ProfileArea::requests(ClientMessage::MsgCase msgCase) const
{
    QList<Request> result;
    for (const Request& request : m_requests) {
        if (request.msgCase == msgCase)
            result.append(request);
    }
    return result;
}

// The name becomes active even if no such profile is stored. Nothing is sent from here;
// advanceClock() passes the returned status on to the contact.
qv::proto::profile::ProfileInfo ProfileArea::switchTo(const QString& user, const QString& name)
{
    m_active.insert(user, name);
    const Profile* found = profile(user, name);
    return found ? found->profile_info() : qv::proto::profile::ProfileInfo();
}

QList<ProfileArea::Switch> ProfileArea::advanceClock(const QDateTime& now)
{
    QList<Switch> made;
    // On a clock that was never set the span starts and ends at now, so the first call mainly
    // starts the clock.
    const QDateTime from = m_clock.isValid() ? m_clock : now;
    m_clock = now;
    for (auto it = m_profiles.cbegin(); it != m_profiles.cend(); ++it) {
        const QString& user = it.key();
        // A user without a known active profile gives null and is open to triggers. A resisting
        // profile skips the user, and since the clock has already moved on, triggers from this
        // span are not made up for later.
        const Profile* active = profile(user, m_active.value(user));
        if (active && active->resist_triggers())
            continue;
        // The trigger that fired last wins.
        Switch latest;
        for (const Profile& candidate : it.value()) {
            const QTimeZone zone(QByteArray::fromStdString(candidate.timezone()));
            for (const qv::proto::profile::Trigger& trigger : candidate.triggers()) {
                if (!trigger.enabled() || !trigger.has_weekly())
                    continue;
                const QList<QDateTime> fired = WeeklySchedule::firings(trigger.weekly(), zone, from, now);
                // Takes the last element as the newest firing of the trigger. From 08:00 to 18:00,
                // with "work" firing at 09:00 and "home" at 17:00, only one switch is made, to
                // "home" at 17:00. On a tie the profile listed first stays.
                if (!fired.isEmpty() && (!latest.at.isValid() || fired.last() > latest.at))
                    latest = { user, QString::fromStdString(candidate.name()), fired.last() };
            }
        }
        // Nothing fired, or the winner is already active: no switch is recorded and the contact is
        // left alone.
        if (!latest.at.isValid() || latest.profile == m_active.value(user))
            continue;
        made.append(latest);
        // Changes m_active only, so the iterator over m_profiles stays valid.
        const qv::proto::profile::ProfileInfo info = switchTo(user, latest.profile);
        if (ContactArea* contacts = simulator() ? simulator()->area<ContactArea>() : nullptr) {
            // Starts from the current contact so that its other fields survive the change. The
            // name is set explicitly so that the contact carries it in any case.
            qv::proto::contact::Contact own = contacts->contact(userContactName(user));
            own.set_name(userContactName(user).toStdString());
            *own.mutable_usercontact()->mutable_profile_info() = info;
            // Writes an empty text rather than leaving the field out, so the old status text does
            // not stay beside the new profile.
            own.mutable_usercontact()->mutable_status_text()->set_value(std::string());
            contacts->changeContact(own);
        }
    }
    m_switches.append(made);
    return made;
}

} // namespace pbxsim
