#pragma once

#include "SimulatorArea.h"
#include "call.pb.h"

#include <QList>
#include <QString>

namespace pbxsim {

// The user's outbound routes: the list the client may choose from, the active route, and the
// switch, which the PBX confirms with an OutboundRouteChangedEvent to every connection. A switch to
// an unknown route answers 404; the outcome of the next switches can be forced.
class RouteArea : public SimulatorArea
{
public:
    using Route = qv::proto::call::OutboundRoute;
    using SetOutcome = qv::proto::call::SetOutboundRouteResponse::Outcome;

    QString name() const override { return QStringLiteral("routes"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;

    void setRoutes(const QList<Route>& routes) { m_routes = routes; }
    QList<Route> routes() const { return m_routes; }
    static Route route(const QString& name, const QString& displayName, const QString& prefix);
    // The active route's name; empty for the user's own line.
    QString activeRoute() const { return m_active; }
    // Forces the outcome of the next switches (OUTCOME_SUCCESS goes back to the normal answer).
    void setSwitchOutcome(SetOutcome outcome) { m_forcedOutcome = outcome; }
    void setListOutcome(qv::proto::call::GetOutboundRoutesResponse::Outcome outcome)
    {
        m_listOutcome = outcome;
    }
    // The event the PBX pushes for the route of that name (empty: the own line).
    ServerMessage changedEvent(const QString& name) const;

private:
    QList<Route> m_routes;
    QString m_active;
    SetOutcome m_forcedOutcome = qv::proto::call::SetOutboundRouteResponse::OUTCOME_SUCCESS;
    qv::proto::call::GetOutboundRoutesResponse::Outcome m_listOutcome
        = qv::proto::call::GetOutboundRoutesResponse::OUTCOME_SUCCESS;
};

} // namespace pbxsim
