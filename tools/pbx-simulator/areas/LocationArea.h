#pragma once

#include "SimulatorArea.h"
#include "legacy.pb.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace pbxsim {

// The user's follow-me locations: the list of all locations the user may log into (the static
// location of the user's session and the dynamic ones of this area), the change into a dynamic
// location (answered with its outcome, then the new current locations pushed as SetLocation) and
// the logout from it (the static location alone pushed), and the follow-me settings the client
// saves (a SetLocation, answered with Success and kept decoded). It records every request in order.
class LocationArea : public SimulatorArea
{
public:
    // One request of the client, in the order they came.
    struct Request
    {
        ClientMessage::MsgCase kind = ClientMessage::MSG_NOT_SET;
        // The location asked for by a change.
        QString location;
        // A follow-me save as it arrived.
        qv::proto::legacy::SetLocation followMe;
    };

    QString name() const override { return QStringLiteral("location"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;
    void clearRecord() override { m_requests.clear(); }

    // The dynamic locations (isstatic false), each with its devices.
    void setDynamicLocations(const QList<qv::proto::legacy::Location>& locations) { m_dynamic = locations; }
    QList<qv::proto::legacy::Location> dynamicLocations() const { return m_dynamic; }
    // The id of the dynamic location the user is logged into, 0 for none.
    qint64 currentDynamicId() const { return m_currentId; }

    // The current locations of the user on the connection, as a pushed SetLocation.
    ServerMessage setLocation(int connection) const;
    // Sends the current locations to every connected client, as the PBX does after a change made
    // elsewhere (on a phone, by an administrator).
    void pushCurrent();

    QList<Request> requests() const { return m_requests; }
    // The follow-me saves, oldest first.
    QList<qv::proto::legacy::SetLocation> followMeSaves() const;
    QList<Request> requests(ClientMessage::MsgCase kind) const;

    // The resource name the client knows a location by.
    static QString resourceName(qint64 id) { return QStringLiteral("locations/location-%1").arg(id); }

private:
    // The static locations of the connection's session.
    QList<qv::proto::legacy::Location> staticLocations(int connection) const;

    QList<qv::proto::legacy::Location> m_dynamic;
    qint64 m_currentId = 0;
    QList<Request> m_requests;
};

} // namespace pbxsim
