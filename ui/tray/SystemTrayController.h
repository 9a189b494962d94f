#pragma once

#include "platform/TrayIcon.h"
#include "ui/controller/AbstractController.h"

#include <QSharedPointer>

#include <memory>

namespace service {
class SettingsStore;
}

namespace ui {

class MainFormController;

// The client's icon in the desktop's tray, with a menu that opens the window, the dial view, the
// search and the status menu, or quits. The menu follows the connection: signed out it offers
// "Sign in", signed in "Show window" and the actions that need the server; the tooltip names the
// account. Once the client is initialised, closing the last window leaves it running in the tray,
// but only while a tray host shows the icon (it took it): without one, closing the window quits.
//
// The user's tray options, stored in the settings: whether the icon shows at all, whether closing
// the window leaves the client running in the tray, and whether the client starts with its window
// hidden in the tray. The client never runs with neither window nor icon: without a shown icon the
// window closes the client and shows at start, and a window hidden in a tray that goes away shows.
class SystemTrayController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(bool trayAvailable READ trayAvailable NOTIFY trayAvailableChanged)
    Q_PROPERTY(bool iconShown READ iconShown WRITE setIconShown NOTIFY iconShownChanged)
    Q_PROPERTY(bool closeToTray READ closeToTray WRITE setCloseToTray NOTIFY closeToTrayChanged)
    Q_PROPERTY(bool startMinimized READ startMinimized WRITE setStartMinimized NOTIFY startMinimizedChanged)

public:
    // The entries' ids in the menu.
    static constexpr const char* WindowEntry = "window";
    static constexpr const char* DialEntry = "dial";
    static constexpr const char* SearchEntry = "search";
    static constexpr const char* StatusEntry = "status";
    static constexpr const char* QuitEntry = "quit";

    // The settings of the tray options.
    static constexpr const char* IconShownKey = "tray~showIcon";
    static constexpr const char* CloseToTrayKey = "tray~closeToTray";
    static constexpr const char* StartMinimizedKey = "tray~startMinimized";

    // Takes the tray icon; without it the platform's is created when the controller starts.
    explicit SystemTrayController(std::unique_ptr<platform::TrayIcon> tray = {}, QObject* parent = nullptr);
    ~SystemTrayController() override;

    void initController() override;
    void stop() override;

    platform::TrayIcon* tray() const { return m_tray.get(); }
    // Whether closing the last window quits now.
    bool quitsOnLastWindowClosed() const;
    // Whether the client leaves its window hidden when it starts.
    bool startsHidden() const;

    // Whether a tray host shows icons now.
    bool trayAvailable() const;
    bool iconShown() const { return m_iconShown; }
    void setIconShown(bool shown);
    bool closeToTray() const { return m_closeToTray; }
    void setCloseToTray(bool closeToTray);
    bool startMinimized() const { return m_startMinimized; }
    void setStartMinimized(bool startMinimized);

Q_SIGNALS:
    void trayAvailableChanged();
    void iconShownChanged();
    void closeToTrayChanged();
    void startMinimizedChanged();

public Q_SLOTS:
    void openMainLayout();
    void onDialAction();
    void onJournalAction();
    void onSearchAction();
    void onChangeStatusAction();
    void onQuitAction();
    void onOpenWindow();

private:
    void showTrayIcon();
    void updateMenu();
    void updateQuitOnLastWindowClosed();
    void onTrayAvailabilityChanged();
    void store(const char* key, bool value);

    std::unique_ptr<platform::TrayIcon> m_tray;
    QSharedPointer<MainFormController> m_mainForm;
    QSharedPointer<service::SettingsStore> m_settings;
    bool m_online = false;
    bool m_searchVisible = false;
    bool m_menuFrozen = false;
    bool m_servicesReady = false;
    bool m_iconShown = true;
    bool m_closeToTray = true;
    bool m_startMinimized = false;
};

} // namespace ui
