#pragma once

#include "cmd/location/LocationList.h"
#include "data/device/DynamicLocation.h"
#include "data/device/StaticLocation.h"

#include <QObject>
#include <QStringList>

namespace qv::cmd::location {
class SetLocation;
}

namespace data {

class LocationListModel;
class LocationListProxyModel;

// The user's locations: the current static location, the dynamic location the user logged into
// (once one was seen it stays, emptied when the server names none), and the list of all locations
// the user may log into, for the location picker.
class LocationList : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/device/LocationListProxyModel.h")
    Q_PROPERTY(
        data::LocationListProxyModel* allLocationsProxyModel READ allLocationsProxyModel CONSTANT FINAL)

public:
    explicit LocationList(QObject* parent);
    ~LocationList() override;

    // Applies a list of current locations: the first static location of the list and the first
    // dynamic one. The location objects stay and are updated. Emits currentLocationChanged.
    void onCurrentLocationReceived(const qv::cmd::location::LocationList& list);
    // Takes the list of all locations the user may log into. Emits allLocationsChanged.
    void onAllLocationsReceived(const qv::cmd::location::LocationList& list);

    // Null until the first current-location list.
    StaticLocationPtr staticLocation() const { return m_staticLocation; }
    // Null until a current-location list first named a dynamic location.
    DynamicLocationPtr dynamicLocation() const { return m_dynamicLocation; }
    // True once a current list named a dynamic location, also after a list without one.
    bool hasDynamicLocation() const { return !m_dynamicLocation.isNull(); }
    LocationListProxyModel* allLocationsProxyModel() const { return m_proxy; }
    LocationListModel* allLocationsModel() const { return m_model; }

    // The last list received, of either kind, with the devices' SIP credentials as they arrived.
    qv::cmd::location::LocationList locationList() const { return m_lastList; }
    // A copy of the list without any SIP credentials, for storing.
    static qv::cmd::location::LocationList withoutCredentials(const qv::cmd::location::LocationList& list);

    // The first location of the last list with this display name, or an empty record.
    qv::cmd::location::Location getLocationByName(const QString& displayName) const;
    bool allLocationsContains(const QString& displayName) const
    {
        return m_allLocationNames.contains(displayName);
    }

    // The locations to send back: the dynamic location first (while the user is in one), then the
    // static one, each with its name, display name and user name, and its devices as Device::fillCommand
    // writes them. A location without a name is never sent. eventType and userName are the caller's.
    void fillCommand(qv::cmd::location::SetLocation* setLocation) const;

    // The first location of the list that is (or is not) static, or an empty record.
    static qv::cmd::location::Location location(const qv::cmd::location::LocationList& list, bool isStatic);
    static bool hasDynamicLocation(const qv::cmd::location::LocationList& list);

Q_SIGNALS:
    void currentLocationChanged();
    void allLocationsChanged();
    // Requests of the views, carried out by the locations service.
    void doLocationChange(const QString& newLocation);
    void doRequestAllLocations();

private:
    LocationListModel* m_model = nullptr;
    LocationListProxyModel* m_proxy = nullptr;
    StaticLocationPtr m_staticLocation;
    DynamicLocationPtr m_dynamicLocation;
    QStringList m_allLocationNames;
    qv::cmd::location::LocationList m_lastList;
};

} // namespace data
