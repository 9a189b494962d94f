#pragma once

#include "cmd/location/LocationList.h"

#include <QObject>
#include <QStringList>

namespace qv::cmd::location {
class SetLocation;
}

namespace data {

// The user's follow-me locations: the current static and dynamic location as the server sent them
// last, and the names of all locations the user may log into.
// Stand-in for the location model of the telephony settings (location and device objects, the list
// models of the views): it keeps the location records themselves. The devices' SIP credentials
// stay in these records, in memory only; what the list hands back to the server carries none.
class LocationList : public QObject
{
    Q_OBJECT

public:
    explicit LocationList(QObject* parent);
    ~LocationList() override;

    // Applies a list of current locations: the first static location of the list, and the first
    // dynamic one. A dynamic location, once seen, stays and is emptied when a list has none. A device
    // that already had SIP credentials keeps them when the new list carries none for it (as the
    // stored copy of the list does); credentials that arrive replace the old ones.
    // Emits currentLocationChanged.
    void onCurrentLocationReceived(const qv::cmd::location::LocationList& list);
    // Takes the list of all locations the user may log into. Emits allLocationsChanged.
    void onAllLocationsReceived(const qv::cmd::location::LocationList& list);

    // The last list received, of either kind.
    qv::cmd::location::LocationList locationList() const { return m_lastList; }

    bool hasStaticLocation() const { return m_hasStaticLocation; }
    qv::cmd::location::Location staticLocation() const { return m_staticLocation; }
    // True once a current list named a dynamic location, also after a list without one.
    bool hasDynamicLocation() const { return m_hasDynamicLocation; }
    qv::cmd::location::Location dynamicLocation() const { return m_dynamicLocation; }

    // The first location of the last list with this display name, or an empty record.
    qv::cmd::location::Location getLocationByName(const QString& displayName) const;
    bool allLocationsContains(const QString& displayName) const
    {
        return m_allLocationNames.contains(displayName);
    }

    // The locations to send back: the dynamic location first (when one was seen), then the static
    // one, each with its name, display name and user name, and for every device only what the user
    // may change (follow-me times, GSM-only) beside the device's name, id, type and caption. No SIP
    // credentials, capabilities or pairing. eventType and userName are the caller's.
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
    qv::cmd::location::LocationList m_lastList;
    qv::cmd::location::Location m_staticLocation;
    qv::cmd::location::Location m_dynamicLocation;
    bool m_hasStaticLocation = false;
    bool m_hasDynamicLocation = false;
    QStringList m_allLocationNames;
};

} // namespace data
