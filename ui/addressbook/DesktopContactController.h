#pragma once

#include "ui/addressbook/AppleContactController.h"

#include <QSharedPointer>

namespace service {
class SettingsStore;
}

namespace ui {

// The address book of this desktop: vCard files the user exported from the desktop's address
// book, a file or a folder of them. Keeps the on/off choice and the location in the settings.
class DesktopContactController : public ui::AppleContactController
{
    Q_OBJECT
    Q_PROPERTY(bool controllerEnabled READ controllerEnabled WRITE setControllerEnabled NOTIFY
            controllerEnabledChanged)
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY locationChanged)
    Q_PROPERTY(bool importingRunning READ importingRunning NOTIFY importingRunningChanged)

public:
    DesktopContactController();
    ~DesktopContactController() override;

    void initController() override;

    bool controllerEnabled() const { return m_enabled; }
    void setControllerEnabled(bool enabled);
    QString location() const { return m_location; }
    // A local file path or file URL; a new location is read at once while the book is on.
    void setLocation(const QString& location);
    bool importingRunning() const;

public Q_SLOTS:
    void refreshContacts(bool force = false) override;

Q_SIGNALS:
    void controllerEnabledChanged();
    void locationChanged();
    void importingRunningChanged();

protected:
    std::unique_ptr<platform::AddressBookSource> createSource() override;

private Q_SLOTS:
    void onConnected() override;

private:
    QSharedPointer<service::SettingsStore> m_settings;
    bool m_enabled = false;
    QString m_location;
};

} // namespace ui
