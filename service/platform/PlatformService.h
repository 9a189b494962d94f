#pragma once

#include "platform/GlobalHotKeys.h"
#include "platform/SleepMonitor.h"
#include "service/store/registry/AbstractService.h"

#include <QHash>
#include <QString>

#include <memory>

namespace service {

// The hub of the platform's events and facts: the build's version text, the system and
// environment information for the log and the support views, the remote-desktop mode and whether
// video is available, the global shortcuts (held by the platform's hot keys), and the signals of
// sleep, wake-up and screen lock, which the desktop's integration raises here.
class PlatformService : public AbstractService
{
    Q_OBJECT

public:
    // Takes the hot keys and a sleep monitor; without hot keys it uses the platform's. Without a
    // monitor, sleep and wake-up come from the desktop's integration (goToSleep(), wakeup()).
    explicit PlatformService(std::unique_ptr<platform::GlobalHotKeys> hotKeys = {},
        std::unique_ptr<platform::SleepMonitor> monitor = {});
    ~PlatformService() override;

    static QString applicationVersion();
    // Whether this desktop session is viewed from another computer (remote desktop).
    static bool IsRemoteDesktopEnvironment();
    // The name of the computer from which this remote-desktop session is viewed; empty outside one.
    static QString getClientName();
    // The system and the build, then the environment information; oneLine separates the items by
    // ", " (for the log), else by "\r\n" (for people).
    static QString systemInformation(bool oneLine);
    // The client's environment variables and command-line options, the proxy and the user
    // directory. Values of names that hold PASSWORD, TOKEN or SECRET are masked, and the home
    // directory shows as "~".
    static QString environmentInformation(bool oneLine);
    // The QSGRendererInterface graphics API of the window named "mainWindow"; 0 when there is none.
    static int mainWindowGraphicsApi();

    void configure() override;
    void init() override;
    // Decides the remote-desktop mode; in it, or with video switched off by the option
    // "disableVideo" (or QV_DISABLE_VIDEO), video is not available.
    void onStoreReady();

    platform::SleepMonitor* sleepMonitor() const { return m_monitor.get(); }

    // Drops the hot key held for the name and registers the sequence (portable text form) for it;
    // an empty sequence registers nothing. A sequence the platform cannot take is logged.
    void registerGlobalShortcut(const QString& name, const QString& sequence);
    void unregisterGlobalShortcut(const QString& name);

    // The desktop's integration calls it when the system is about to sleep: emits sleep().
    void goToSleep();

public Q_SLOTS:
    // The views have started: the scene counts as hardware-accelerated unless the main window is
    // drawn by Qt Quick's software renderer.
    void onQmlMainStarted();

Q_SIGNALS:
    void globalShortcutPressed(const QString& actionName);
    void sleep();
    void wakeup();
    // Raised by the desktop's integration when the user's screen is locked or unlocked.
    void screenLock();
    void screenUnlock();
    // A global shortcut was announced or withdrawn (after the hot keys above took it).
    void globalShortcutRegistered(const QString& actionName, const QString& sequence);
    void globalShortcutUnregistered(const QString& actionName);

private Q_SLOTS:
    void storeRdpMode();

private:
    std::unique_ptr<platform::GlobalHotKeys> m_hotKeys;
    std::unique_ptr<platform::SleepMonitor> m_monitor;
    // The sequence of each shortcut whose refusal the user was told of, so that registering it
    // again (at every connect) tells nothing new; and whether the absence of global hot keys was.
    QHash<QString, QString> m_refusalsTold;
    bool m_absenceTold = false;
};

} // namespace service
