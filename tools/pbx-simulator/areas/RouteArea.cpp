/*
 * Serves the list of outbound routes and switches the active one. A successful switch stores the
 * name and returns the reply together with the event from changedEvent(); a forced or failed one
 * leaves the active route as it was. Both outcomes set by hand stay in force until they are set
 * again.
 */
#include "areas/RouteArea.h"

#include "PbxSimulator.h"

namespace pbxsim {

QList<SimulatorArea::ClientMessage::MsgCase> RouteArea::cases() const
{
    return { ClientMessage::kGetOutboundRoutesRequest, ClientMessage::kSetOutboundRouteRequest };
}

RouteArea::Route RouteArea::route(const QString& name, const QString& displayName, const QString& prefix)
{
    Route route;
    route.set_name(name.toStdString());
    route.set_display_name(displayName.toStdString());
    route.set_prefix(prefix.toStdString());
    return route;
}

SimulatorArea::ServerMessage RouteArea::changedEvent(const QString& name) const
{
    ServerMessage event;
    // The route is created before the search, so an empty or unknown name still gives an event
    // with a route in it, only without fields.
    Route* route = event.mutable_outboundroutechangedevent()->mutable_outbound_route();
    for (const Route& known : m_routes) {
        if (QString::fromStdString(known.name()) == name)
            *route = known;
    }
    return event;
}

QList<SimulatorArea::ServerMessage> RouteArea::answer(const ClientMessage& message, int)
{
    ServerMessage reply;
    reply.set_id(message.id());
    switch (message.msg_case()) {
    case ClientMessage::kGetOutboundRoutesRequest: {
        auto* response = reply.mutable_getoutboundroutesresponse();
        response->set_outcome(m_listOutcome);
        // With another outcome the reply carries neither the routes nor the active one.
        if (m_listOutcome == qv::proto::call::GetOutboundRoutesResponse::OUTCOME_SUCCESS) {
            for (const Route& route : m_routes)
                *response->add_outbound_routes() = route;
            response->set_active_route(m_active.toStdString());
        }
        return { reply };
    }
    case ClientMessage::kSetOutboundRouteRequest: {
        const QString name = QString::fromStdString(message.setoutboundrouterequest().name());
        auto* response = reply.mutable_setoutboundrouteresponse();
        // The empty name selects the user's own line, which is not in m_routes, so it counts as
        // known from the start.
        bool known = name.isEmpty();
        for (const Route& route : m_routes)
            known = known || QString::fromStdString(route.name()) == name;
        // Tested before the name, so a forced outcome also replaces the not-found answer.
        if (m_forcedOutcome != qv::proto::call::SetOutboundRouteResponse::OUTCOME_SUCCESS) {
            response->set_outcome(m_forcedOutcome);
            return { reply };
        }
        if (!known) {
            response->set_outcome(qv::proto::call::SetOutboundRouteResponse::OUTCOME_NOTFOUND);
            return { reply };
        }
        response->set_outcome(qv::proto::call::SetOutboundRouteResponse::OUTCOME_SUCCESS);
        m_active = name;
        return { reply, changedEvent(name) };
    }
    default:
        return {};
    }
}

} // namespace pbxsim
