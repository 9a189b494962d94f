#include "ui/tray/SystemTrayController.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/chat/Conversation.h"
#include "platform/TrayIcon.h"
#include "platform/factory/Platform.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "ui/main/MainFormController.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcSystemTray, "ui.SystemTrayController")

namespace ui {

namespace {

// The client's mark for the tray, from the resource bundle.
QImage trayImage()
{
    const QString root = qApp ? qApp->property("RESOURCE_PATH").toString() : QString();
    // Read as PNG alone: a reader that may detect the format asks every image plugin whether it
    // reads the file, and loads each of them (and their libraries) to ask, about 5 ms at start.
    QImageReader reader(
        (root.isEmpty() ? QStringLiteral(":") : root) + QStringLiteral("/icon/client_bw.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

bool isSignedIn(data::Account::ConnectionStateEnum state)
{
    return state == data::Account::ConnectionSyncing || state == data::Account::ConnectionFastForward
        || state == data::Account::ConnectionLoss;
}

} // namespace

SystemTrayController::SystemTrayController(std::unique_ptr<platform::TrayIcon> tray, QObject* parent)
    : AbstractController(parent)
    , m_tray(std::move(tray))
{
    setObjectName(QStringLiteral("SystemTrayController"));
}

SystemTrayController::~SystemTrayController() = default;

void SystemTrayController::initController()
{
    if (!m_tray)
        m_tray = platform::createTrayIcon();
    data::Account* own = account();
    own->environment()->setSystemTrayControllerAvailable(true);
    service::Registry* registry = getRegistry();
    m_mainForm = registry->get<MainFormController>();
    if (registry->has<service::SettingsStore>()) {
        m_settings = registry->get<service::SettingsStore>();
        m_iconShown = m_settings->getValueAsBool(QLatin1String(IconShownKey), true);
        m_closeToTray = m_settings->getValueAsBool(QLatin1String(CloseToTrayKey), true);
        m_startMinimized = m_settings->getValueAsBool(QLatin1String(StartMinimizedKey), false);
    }
    // Decided before the main window is made, which reads it once.
    if (startsHidden()) {
        qCInfo(lcSystemTray) << "Starting with the window in the tray";
        m_mainForm->setMainFormMinimized(false);
    }

    m_tray->setIcon(trayImage());
    updateMenu();
    connect(m_tray.get(), &platform::TrayIcon::triggered, this, [this](const QString& id) {
        if (id == QLatin1String(WindowEntry))
            onOpenWindow();
        else if (id == QLatin1String(DialEntry))
            onDialAction();
        else if (id == QLatin1String(SearchEntry))
            onSearchAction();
        else if (id == QLatin1String(StatusEntry))
            onChangeStatusAction();
        else if (id == QLatin1String(QuitEntry))
            QTimer::singleShot(0, this, &SystemTrayController::onQuitAction);
    });
    connect(m_tray.get(), &platform::TrayIcon::activated, this, &SystemTrayController::onOpenWindow);
    connect(m_tray.get(), &platform::TrayIcon::availabilityChanged, this,
        &SystemTrayController::onTrayAvailabilityChanged);
    connect(registry, &service::Registry::initialized, this, &SystemTrayController::showTrayIcon);
    connect(own->environment(), &data::Environment::isInitializedChanged, this,
        &SystemTrayController::updateQuitOnLastWindowClosed);
    connect(own, &data::Account::storeStateChanged, this, [this] {
        m_searchVisible = account()->storeState() == data::Account::StoreReady;
        updateMenu();
    });
    connect(own, &data::Account::connectionStateChanged, this, [this] {
        if (m_menuFrozen)
            return;
        m_online = isSignedIn(account()->connectionState().value());
        updateMenu();
    });
}

void SystemTrayController::stop()
{
    if (m_tray)
        m_tray->setVisible(false);
    AbstractController::stop();
}

void SystemTrayController::updateMenu()
{
    const QList<platform::TrayIcon::MenuEntry> entries {
        { QLatin1String(WindowEntry), m_online ? tr("Show window") : tr("Sign in"), true },
        { QLatin1String(DialEntry), tr("Dial"), m_online },
        { QLatin1String(SearchEntry), tr("Search"), m_searchVisible },
        { QLatin1String(StatusEntry), tr("Change status"), m_online },
        { QLatin1String(QuitEntry), tr("Quit"), true },
    };
    m_tray->setMenu(entries);
    const data::Environment* environment = account()->environment();
    m_tray->setToolTip(m_online
            ? account()->username() + QLatin1Char('@') + environment->loginDetailsInstanceName()
                + QLatin1Char('(') + environment->loginDetailsServer() + QLatin1Char(')')
            : QString());
}

void SystemTrayController::showTrayIcon()
{
    m_servicesReady = true;
    m_tray->setVisible(m_iconShown);
    updateQuitOnLastWindowClosed();
}

bool SystemTrayController::trayAvailable() const
{
    return m_tray && m_tray->isAvailable();
}

bool SystemTrayController::quitsOnLastWindowClosed() const
{
    return !(account()->environment()->isInitialized() && trayAvailable() && m_iconShown && m_closeToTray);
}

bool SystemTrayController::startsHidden() const
{
    // At start the icon is on its way to the tray host; should the host refuse it, the window shows.
    return m_startMinimized && m_iconShown && m_tray && m_tray->isExpected();
}

void SystemTrayController::onTrayAvailabilityChanged()
{
    updateQuitOnLastWindowClosed();
    Q_EMIT trayAvailableChanged();
    // A window hidden in a tray that went away or refused the icon would leave nothing to reach the
    // client by. A window not made yet shows when it is made.
    if (!trayAvailable() && !m_tray->isExpected() && !m_mainForm->isMainFormVisible()) {
        m_mainForm->setMainFormMinimized(true);
        Q_EMIT m_mainForm->showMainForm();
    }
}

void SystemTrayController::store(const char* key, bool value)
{
    if (m_settings)
        m_settings->setBool(QLatin1String(key), value);
}

void SystemTrayController::setIconShown(bool shown)
{
    if (shown == m_iconShown)
        return;
    m_iconShown = shown;
    store(IconShownKey, shown);
    if (m_servicesReady)
        m_tray->setVisible(shown);
    updateQuitOnLastWindowClosed();
    Q_EMIT iconShownChanged();
}

void SystemTrayController::setCloseToTray(bool closeToTray)
{
    if (closeToTray == m_closeToTray)
        return;
    m_closeToTray = closeToTray;
    store(CloseToTrayKey, closeToTray);
    updateQuitOnLastWindowClosed();
    Q_EMIT closeToTrayChanged();
}

void SystemTrayController::setStartMinimized(bool startMinimized)
{
    if (startMinimized == m_startMinimized)
        return;
    m_startMinimized = startMinimized;
    store(StartMinimizedKey, startMinimized);
    Q_EMIT startMinimizedChanged();
}

void SystemTrayController::updateQuitOnLastWindowClosed()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setQuitOnLastWindowClosed(quitsOnLastWindowClosed());
}

void SystemTrayController::onOpenWindow()
{
    Q_EMIT m_mainForm->showMainForm();
}

void SystemTrayController::openMainLayout()
{
    Q_EMIT m_mainForm->showMainForm();
    m_mainForm->openMainLayout(QString());
}

void SystemTrayController::onDialAction()
{
    openMainLayout();
    m_mainForm->openCall();
}

void SystemTrayController::onSearchAction()
{
    openMainLayout();
    Q_EMIT m_mainForm->openStart(false);
}

void SystemTrayController::onJournalAction()
{
    openMainLayout();
    Q_EMIT m_mainForm->openJournal();
}

void SystemTrayController::onChangeStatusAction()
{
    openMainLayout();
    if (m_mainForm->appState() == QLatin1String("miniMode")) {
        account()->conversation()->closeConversation();
        Q_EMIT m_mainForm->openView(QStringLiteral("RosterView"), QString());
    }
    QTimer::singleShot(100, this, [this] { Q_EMIT m_mainForm->openStatusMenu(); });
}

void SystemTrayController::onQuitAction()
{
    m_menuFrozen = true;
    qCInfo(lcSystemTray) << "App is closed from the ui";
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

} // namespace ui
