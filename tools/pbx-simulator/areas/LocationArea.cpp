/*
 * Answers the client's location requests by merging two sources: the static locations, read from
 * the connection's session at each use, and the dynamic ones held in m_dynamic. A change or a
 * logout moves m_currentId, and setLocation() turns that id and the session's static locations
 * into the message that both the answers and pushCurrent() send. The current id is one value for
 * the whole area, so a change on one connection also shows in what the others are sent next.
 */
#include "areas/LocationArea.h"

#include "PbxSimulator.h"
#include "areas/SessionArea.h"

namespace pbxsim {

QList<SimulatorArea::ClientMessage::MsgCase> LocationArea::cases() const
{
    return { ClientMessage::kGetDynamicLocationsRequest, ClientMessage::kChangeUserLocationRequest,
        ClientMessage::kLogoutUser, ClientMessage::kSetLocation };
}

QList<qv::proto::legacy::Location> LocationArea::staticLocations(int connection) const
{
    QList<qv::proto::legacy::Location> result;
    const SessionArea* session = simulator() ? simulator()->area<SessionArea>() : nullptr;
    if (!session)
        return result;
    // Held in a named local because the loop walks a reference into it. Calling the accessors on a
    // returned temporary in the loop header would leave that reference dangling.
    const qv::proto::api::CreateSessionResponse response = session->sessionFor(connection);
    for (const qv::proto::legacy::Location& location : response.user_info().locationlist().locations()) {
        if (location.isstatic())
            result.append(location);
    }
    return result;
}

// The static locations come first, then at most the current dynamic one. The message carries no
// request id, so it serves as a push as well as the second part of an answer.
SimulatorArea::ServerMessage LocationArea::setLocation(int connection) const
{
    ServerMessage message;
    qv::proto::legacy::SetLocation* command = message.mutable_setlocation();
    command->set_eventtype("LocationChanged");
    qv::proto::legacy::LocationList* list = command->mutable_locationlist();
    for (const qv::proto::legacy::Location& location : staticLocations(connection))
        *list->add_locations() = location;
    for (const qv::proto::legacy::Location& location : m_dynamic) {
        // Zero stands for no dynamic location. With m_currentId 7 and dynamic ids 5 and 7, only 7
        // is added; an id that a later setDynamicLocations() has dropped adds nothing.
        if (m_currentId != 0 && location.id() == m_currentId)
            *list->add_locations() = location;
    }
    return message;
}

void LocationArea::pushCurrent()
{
    if (!simulator())
        return;
    // Built anew for each connection, since the static part depends on that connection's session.
    for (const int connection : simulator()->connections())
        simulator()->push(setLocation(connection), connection);
}

QList<SimulatorArea::ServerMessage> LocationArea::answer(const ClientMessage& message, int connection)
{
    ServerMessage reply;
    reply.set_id(message.id());
    switch (message.msg_case()) {
    case ClientMessage::kGetDynamicLocationsRequest: {
        m_requests.append(Request { message.msg_case(), {}, {} });
        qv::proto::legacy::LocationList* list = reply.mutable_locationlist();
        for (const qv::proto::legacy::Location& location : staticLocations(connection))
            *list->add_locations() = location;
        for (const qv::proto::legacy::Location& location : m_dynamic)
            *list->add_locations() = location;
        return { reply };
    }
    case ClientMessage::kChangeUserLocationRequest: {
        const QString name = QString::fromStdString(message.changeuserlocationrequest().name());
        m_requests.append(Request { message.msg_case(), name, {} });
        // Three outcomes share this variable: -1 for an unknown name, 0 for a static location,
        // otherwise the dynamic id. The static loop runs second and so wins:
        // "locations/location-7" gives 7 from the dynamic list, but 0 if a static location has id
        // 7 too.
        qint64 found = -1;
        for (const qv::proto::legacy::Location& location : m_dynamic) {
            if (resourceName(location.id()) == name)
                found = location.id();
        }
        // Back to the static location is the same as leaving the dynamic one.
        for (const qv::proto::legacy::Location& location : staticLocations(connection)) {
            if (resourceName(location.id()) == name)
                found = 0;
        }
        // A failed change returns before m_currentId is touched, so the user stays where they were
        // and no SetLocation follows.
        if (found < 0) {
            reply.mutable_changeuserlocationresponse()->set_outcome(
                qv::proto::user::ChangeUserLocationResponse::OUTCOME_FAILED);
            return { reply };
        }
        m_currentId = found;
        reply.mutable_changeuserlocationresponse()->set_outcome(
            qv::proto::user::ChangeUserLocationResponse::OUTCOME_SUCCESS);
        return { reply, setLocation(connection) };
    }
    case ClientMessage::kSetLocation:
        // The save is only kept for followMeSaves(); it changes neither the current id nor the
        // dynamic list.
        m_requests.append(Request { message.msg_case(), {}, message.setlocation() });
        reply.mutable_success();
        return { reply };
    case ClientMessage::kLogoutUser:
        m_requests.append(Request { message.msg_case(), {}, {} });
        m_currentId = 0;
        return { setLocation(connection) };
    default:
        return {};
    }
}

QList<LocationArea::Request> LocationArea::requests(ClientMessage::MsgCase kind) const
{
    QList<Request> result;
    for (const Request& request : m_requests) {
        if (request.kind == kind)
            result.append(request);
    }
    return result;
}

QList<qv::proto::legacy::SetLocation> LocationArea::followMeSaves() const
{
    QList<qv::proto::legacy::SetLocation> result;
    for (const Request& request : requests(ClientMessage::kSetLocation))
        result.append(request.followMe);
    return result;
}

} // namespace pbxsim
