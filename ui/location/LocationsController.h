#pragma once

#include "ui/controller/AbstractController.h"

#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringListModel>

namespace service {
class LocationsService;
class SettingsStore;
class ToastService;
} // namespace service

namespace ui {

// The short list of dynamic locations the user visited recently, for one combo box that switches
// between them ("No location" first, which leaves the dynamic location). It remembers the device the
// user prefers in each location and selects it again on return, and it keeps the last known list of
// locations in the settings (without SIP passwords), so that the next start knows the user's
// locations before the server answers. Requests go out as the location list's signals.
class LocationsController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QStringListModel* recentLocations READ recentLocations NOTIFY locationChanged FINAL)
    Q_PROPERTY(int recentLocationIndex READ recentLocationIndex WRITE setRecentLocationIndex NOTIFY
            locationChanged FINAL)

public:
    static const QString S_DEVICE_HISTORY;
    static const QString S_LOCATION_HISTORY;
    static const QString S_CACHED_LOCATIONS;
    // How many dynamic locations the history keeps.
    static constexpr int MaxRecentLocations = 3;

    explicit LocationsController(QObject* parent = nullptr);
    ~LocationsController() override;

    void initController() override;

    QStringListModel* recentLocations() { return &m_recentLocations; }
    int recentLocationIndex() const;
    void setRecentLocationIndex(int index);

Q_SIGNALS:
    void locationChanged();

private Q_SLOTS:
    void onLocationChanged();
    void onSelectedDeviceChanged();
    void onAllLocationsChanged();

private:
    // The dynamic location's name while the user is in one, else the static location's.
    QString currentName() const;
    QString currentDynamicName() const;
    void cacheLocations();
    // Selects the preferred device of the current location, or a fallback; may change the map.
    void selectDeviceForCurrentLocation(QMap<QString, QString>& deviceHistory);
    static QString deviceKey(const QString& locationName);

    QSharedPointer<service::SettingsStore> m_settings;
    QSharedPointer<service::LocationsService> m_service;
    QSharedPointer<service::ToastService> m_toasts;
    QStringListModel m_recentLocations;
    QString m_lastSelectedDevice;
};

} // namespace ui
