#pragma once

#include "platform/TrayIcon.h"
#include "ui/controller/AbstractController.h"

#include <QSharedPointer>

#include <memory>

namespace ui {

class MainFormController;

// The client's icon in the desktop's tray, with a menu that opens the window, the dial view, the
// search and the status menu, or quits. The menu follows the connection: signed out it offers
// "Sign in", signed in "Show Window" and the actions that need the server; the tooltip names the
// account. Once the client is initialised, closing the last window leaves it running in the tray,
// but only while a tray shows the icon: without one, closing the window quits.
class SystemTrayController : public AbstractController
{
    Q_OBJECT

public:
    // The entries' ids in the menu.
    static constexpr const char* WindowEntry = "window";
    static constexpr const char* DialEntry = "dial";
    static constexpr const char* SearchEntry = "search";
    static constexpr const char* StatusEntry = "status";
    static constexpr const char* QuitEntry = "quit";

    // Takes the tray icon; without it the platform's is created when the controller starts.
    explicit SystemTrayController(std::unique_ptr<platform::TrayIcon> tray = {}, QObject* parent = nullptr);
    ~SystemTrayController() override;

    void initController() override;
    void stop() override;

    platform::TrayIcon* tray() const { return m_tray.get(); }
    // Whether closing the last window quits now.
    bool quitsOnLastWindowClosed() const;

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

    std::unique_ptr<platform::TrayIcon> m_tray;
    QSharedPointer<MainFormController> m_mainForm;
    bool m_online = false;
    bool m_searchVisible = false;
    bool m_menuFrozen = false;
};

} // namespace ui
