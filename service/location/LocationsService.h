#pragma once

#include "cmd/location/LocationList.h"
#include "service/store/registry/AbstractService.h"

#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include <optional>

namespace qv::cmd::location {
class SetLocation;
}

namespace service {

class ConnectionService;
class IQDispatcher;

// Moves the user's follow-me locations between the account's location list and the PBX: the
// change of the current location, the logout from the dynamic location and the list of all
// locations go out on the list's request signals; the current locations the server pushes (and
// those of the user's configuration) are applied to the list. While a call runs on a softphone
// device, the newest of them waits until no call is left there, so that the call keeps its device.
//
// Requests made while no request can go out are kept: the newest change or logout and one request
// of all locations go out once the connection is back. A logout locks the interface until the
// server's next locations arrive or the request ends otherwise.
class LocationsService : public AbstractService
{
    Q_OBJECT

public:
    explicit LocationsService(QObject* parent = nullptr);
    ~LocationsService() override;

    void init() override;
    void stop() override;

    // A location list as the client keeps it between runs: the command layer's wire form (which
    // carries no SIP credentials) in base64.
    static QString cachedForm(const qv::cmd::location::LocationList& list);
    // The list of a cached form; none when it does not read or holds no location (an empty list
    // would wipe the locations until the server sends them). A copy of an older client that kept
    // SIP credentials sets withoutCredentials (when given) to the same copy without them.
    static std::optional<qv::cmd::location::LocationList> fromCachedForm(
        const QString& cached, QString* withoutCredentials = nullptr);

    // Locations of the server that wait for the softphone calls to end.
    bool isHoldingBack() const { return m_heldBack.has_value(); }
    // A request kept until the connection is back.
    bool hasPendingRequest() const { return m_pending != Pending::None || m_allLocationsDeferred; }

public Q_SLOTS:
    void changeLocation(const QString& newLocation);
    void logoutFromLocation();
    void onLocationChanged();
    void requestAllLocations();

private:
    enum class Pending { None, Change, Logout };

    void onCommand(const qv::cmd::location::SetLocation& command);
    // The server's current locations: applied now, or held back during a softphone call.
    void receiveCurrentLocations(const qv::cmd::location::LocationList& list);
    void applyHeldBack();
    void watchCalls();
    void onConnectionStateChanged();
    bool canSend() const;
    void sendChange(const QString& newLocation);
    void sendLogout();
    void keep(Pending kind, const QString& newLocation = QString());
    void raiseFailure(const QString& text);

    QSharedPointer<ConnectionService> m_connection;
    // Holds the connections that watch the calls while locations are held back.
    QPointer<QObject> m_callWatch;
    std::optional<qv::cmd::location::LocationList> m_heldBack;
    bool m_allLocationsDeferred = false;
    Pending m_pending = Pending::None;
    QString m_pendingLocation;
    // The logout on its way: the server's next locations answer it.
    QPointer<IQDispatcher> m_logout;
};

} // namespace service
