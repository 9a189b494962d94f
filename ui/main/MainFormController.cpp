#include "ui/main/MainFormController.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/chat/Conversation.h"
#include "data/device/DeviceList.h"
#include "data/toast/Toast.h"
#include "platform/factory/Platform.h"
#include "service/call/CallControlService.h"
#include "service/ipc/IpcService.h"
#include "service/platform/PlatformService.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/Options.h"
#include "service/store/settings/SettingsKeys.h"
#include "ui/controller/ViewHost.h"
#include "ui/toast/ToastController.h"
#include "util/LaterTurn.h"
#include "util/phone/NumberCanonicalizer.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <utility>

Q_LOGGING_CATEGORY(lcMainFormController, "ui.MainFormController")

namespace ui {

namespace {

const QStringList HISTORY_ROOTS { QStringLiteral("RosterView"), QStringLiteral("JournalView"),
    QStringLiteral("PhonebookView"), QStringLiteral("CallView"), QStringLiteral("StartView"),
    QStringLiteral("TeamView") };
const QString CONVERSATIONS_VIEW = QStringLiteral("ConversationsView");

const QString MINI_MODE = QStringLiteral("miniMode");
const QString NORMAL_MODE = QStringLiteral("normalMode");
const QString EXPANDED_MODE = QStringLiteral("expandedMode");
const QString ROSTER_VIEW = QStringLiteral("RosterView");
const QString START_VIEW = QStringLiteral("StartView");
// The top-level panes by the names the main window gives them.
const QString LOGIN_PANE = QStringLiteral("LoginPane");
const QString WRONG_CREDENTIALS_PANE = QStringLiteral("WrongCredentials");
const QString SYNCHRONIZATION_PANE = QStringLiteral("ClientSynchronizationPane");

constexpr int NormalModeWidth = 728;
constexpr int ExpandedModeWidth = 1195;
constexpr int SettingsBoxMinWidth = 528;
constexpr int MenubarHeight = 66;

// The schemes a link from outside may open with: the web, mail, dialling and the client's own.
const QStringList LINK_SCHEMES { QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
    QStringLiteral("tel"), QStringLiteral("callto"), QStringLiteral("quvera") };

// A stored integer setting; text that is no base-10 32-bit integer gives 0.
int toInt(const QVariant& value)
{
    bool ok = false;
    const int number = value.toString().toInt(&ok, 10);
    return ok ? number : 0;
}

// A link as it may be logged or shown: without user information, query and fragment.
QString redactedLink(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

} // namespace

struct MainFormController::Private
{
    QPointer<QScreen> activeScreen;
    QSharedPointer<service::SettingsStore> settings;
    QSharedPointer<ToastController> toastController;
    QSharedPointer<ViewHost> viewHost;
    int xPosition = 0;
    int yPosition = 0;
    int width = 0;
    int height = 0;
    bool mainFormActive = false;
    // Despite its name: whether the main window shows.
    bool mainFormMinimized = true;
    QString currentView = ROSTER_VIEW;
    QString appState;
    QTimer saveTimer;
    QStringList history;
    QString layout;
    bool callButtonsBlocked = false;
    QTimer cooldownTimer;
    int col1Width = 0;
    int col2Width = 0;
    int footerHeight = 0;
    // A number handed to the dial field that no call view has taken yet.
    QString dialpadNumber;
};

MainFormController::MainFormController(QObject* parent)
    : AbstractController(parent)
    , d(std::make_unique<Private>())
{ }

MainFormController::~MainFormController() = default;

void MainFormController::configure()
{
    service::SettingsStore::cmdLineParser()->addOption(
        service::options::commandLineOption(service::options::minimized,
            QStringLiteral(
                "Do not open the main window on startup. Via Environment: Set QV_MINIMIZED to any value")));
}

void MainFormController::stop() { }

void MainFormController::initController()
{
    service::Registry* registry = getRegistry();
    d->settings = registry->get<service::SettingsStore>();
    d->toastController = registry->get<ToastController>();
    d->viewHost = ViewHost::of(registry);

    d->saveTimer.setSingleShot(true);
    d->saveTimer.setInterval(1000);
    connect(&d->saveTimer, &QTimer::timeout, this, &MainFormController::onSavePosition);

    data::Account* account = this->account();
    connect(
        account, &data::Account::connectionStateChanged, this, &MainFormController::onConnectionStateChanged);
    connect(account, &data::Account::storeStateChanged, this, &MainFormController::onStoreStateChanged);
    connect(account, &data::Account::clearData, this, [this] { d->currentView = ROSTER_VIEW; });
    connect(
        this, &MainFormController::mainFormActiveChanged, this, &MainFormController::onChatViewActiveChanged);
    connect(
        this, &MainFormController::currentViewChanged, this, &MainFormController::onChatViewActiveChanged);
    connect(this, &MainFormController::showMainForm, this, &MainFormController::onShowMainForm);
    // Every new call shows the call view (the window itself is not raised).
    connect(account->calls(), &data::call::PhonecallList::newPhonecall, this, [this] { openCall(); });
    connect(registry->get<service::PlatformService>().data(),
        &service::PlatformService::globalShortcutPressed, this, &MainFormController::onGlobalShortcutPressed);
    // A second start of the program asks for the main window through the mailbox.
    if (registry->has<service::IpcService>()) {
        connect(registry->get<service::IpcService>().data(), &service::IpcService::showMainWindowRequested,
            this, &MainFormController::showMainForm);
        connect(registry->get<service::IpcService>().data(), &service::IpcService::dialFieldRequested, this,
            &MainFormController::fillDialField);
    }

    const bool minimized = d->settings->isSet(
        QString(service::options::minimized.name), QString(), QString(service::options::minimized.envName));
    // The tray may have hidden the window already (its start option); this only hides too.
    if (minimized)
        d->mainFormMinimized = false;

    d->cooldownTimer.setSingleShot(true);
    d->cooldownTimer.setInterval(500);
    connect(&d->cooldownTimer, &QTimer::timeout, this, [this] {
        if (!d->callButtonsBlocked)
            return;
        d->callButtonsBlocked = false;
        Q_EMIT callButtonsBlockedChanged();
    });
    connect(this, &MainFormController::widthChanged, this, &MainFormController::settingsBoxWidthChanged);
    connect(account->environment(), &data::Environment::isInitializedChanged, this, [this] {
        // Initialised: the first synchronisation is complete, leave its pane for the main layout.
        // No longer initialised: the cached data is gone, so is the view that showed it.
        if (!this->account()->environment()->isInitialized())
            d->currentView.clear();
        // In a turn of its own: made in the turn of what initialised the account (the roster's
        // last part at a first sign-in), the layout kept the window waiting for both.
        util::inLaterTurn(this, [this] { openMainLayout(); });
    });
    initMainForm();
}

void MainFormController::initMainForm()
{
    using namespace service::keys;
    const auto read = [this](QLatin1String key, const QString& fallback) {
        return toInt(d->settings->getValue(QString(), QString(key), QString(), fallback));
    };
    d->width = read(mainFormWidth, QString::number(defaults::mainFormWidth));
    d->height = read(mainFormHeight, QString::number(defaults::mainFormHeight));

    const QList<QScreen*> screens = QGuiApplication::screens();
    const int index = read(mainFormActiveScreen, QString::number(defaults::mainFormActiveScreen));
    if (!screens.isEmpty())
        d->activeScreen = (index < 0 || index >= screens.size()) ? screens.first() : screens.at(index);

    // The window goes to the screen that holds its stored centre (else the stored screen, centred
    // there) and never starts larger than that screen: a window stored on a larger screen, or
    // under another resolution, fits the one it lands on.
    const QRect stored = d->activeScreen ? d->activeScreen->availableGeometry() : QRect();
    d->xPosition = read(mainFormXPosition,
        QString::number((qint64(stored.left()) + stored.right()) / 2 - qMin(d->width, stored.width()) / 2));
    d->yPosition = read(mainFormYPosition,
        QString::number((qint64(stored.top()) + stored.bottom()) / 2 - qMin(d->height, stored.height()) / 2));
    const QPoint windowCentre(d->xPosition + d->width / 2, d->yPosition + d->height / 2);
    bool landed = false;
    for (QScreen* screen : screens) {
        if (screen->availableGeometry().contains(windowCentre)) {
            d->activeScreen = screen;
            landed = true;
            break;
        }
    }
    if (d->activeScreen) {
        const QRect available = d->activeScreen->availableGeometry();
        d->width = qMin(d->width, available.width());
        d->height = qMin(d->height, available.height());
        if (!landed) {
            d->xPosition = int((qint64(available.left()) + available.right()) / 2 - d->width / 2);
            d->yPosition = int((qint64(available.top()) + available.bottom()) / 2 - d->height / 2);
        }
        d->xPosition
            = qBound(available.left(), d->xPosition, available.left() + available.width() - d->width);
        d->yPosition
            = qBound(available.top(), d->yPosition, available.top() + available.height() - d->height);
    }

    Q_EMIT xPositionChanged();
    Q_EMIT yPositionChanged();
    Q_EMIT widthChanged();
    Q_EMIT heightChanged();
    calculateAppState();

    if (account()->environment()->isRdpMode()) {
        d->toastController->addCustomToast(lcMainFormController(), data::ui::Toast::Info,
            tr("This client is currently running in RDP mode."), data::ui::Toast::Permanent,
            QStringLiteral("qvComponents/RdpModeInfoToast.qml"), QStringLiteral("RdpModeInfoToast"),
            QVariantMap(), true);
    }
}

void MainFormController::calculateAppState()
{
    QString state = NORMAL_MODE;
    if (d->width < NormalModeWidth)
        state = MINI_MODE;
    else if (d->width >= ExpandedModeWidth)
        state = EXPANDED_MODE;
    if (state == d->appState)
        return;
    d->appState = state;
    Q_EMIT appStateChanged();
}

void MainFormController::updateActiveScreen()
{
    const QPoint centre(d->xPosition + d->width / 2, d->yPosition + d->height / 2);
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        if (screen->availableGeometry().contains(centre)) {
            d->activeScreen = screen;
            return;
        }
    }
}

void MainFormController::restartSavePositionTimer()
{
    if (account()->environment()->hasWindowSupport())
        d->saveTimer.start();
}

void MainFormController::onSavePosition()
{
    const int screenIndex = int(QGuiApplication::screens().indexOf(d->activeScreen.data()));
    using namespace service::keys;
    d->settings->setIntMap({ { QString(mainFormHeight), d->height }, { QString(mainFormWidth), d->width },
        { QString(mainFormYPosition), d->yPosition }, { QString(mainFormXPosition), d->xPosition },
        { QString(mainFormActiveScreen), screenIndex } });
}

int MainFormController::xPosition() const
{
    return d->xPosition;
}

int MainFormController::yPosition() const
{
    return d->yPosition;
}

int MainFormController::width() const
{
    return d->width;
}

int MainFormController::height() const
{
    return d->height;
}

void MainFormController::setXPosition(int x)
{
    if (x == d->xPosition)
        return;
    d->xPosition = x;
    restartSavePositionTimer();
    updateActiveScreen();
    Q_EMIT xPositionChanged();
}

void MainFormController::setYPosition(int y)
{
    if (y == d->yPosition)
        return;
    d->yPosition = y;
    restartSavePositionTimer();
    Q_EMIT yPositionChanged();
}

void MainFormController::setWidth(int width)
{
    if (width == d->width)
        return;
    d->width = width;
    restartSavePositionTimer();
    updateActiveScreen();
    calculateAppState();
    Q_EMIT widthChanged();
}

void MainFormController::setHeight(int height)
{
    if (height == d->height)
        return;
    d->height = height;
    restartSavePositionTimer();
    Q_EMIT heightChanged();
}

bool MainFormController::mainFormActive() const
{
    return d->mainFormActive;
}

void MainFormController::setMainFormActive(bool active)
{
    if (active == d->mainFormActive)
        return;
    d->mainFormActive = active;
    Q_EMIT mainFormActiveChanged();
}

bool MainFormController::mainFormMinimized() const
{
    return d->mainFormMinimized;
}

void MainFormController::setMainFormMinimized(bool shown)
{
    if (shown == d->mainFormMinimized)
        return;
    d->mainFormMinimized = shown;
    Q_EMIT mainFormMinimizedChanged();
}

QString MainFormController::currentView() const
{
    return d->currentView;
}

void MainFormController::setCurrentView(const QString& view)
{
    if (view == d->currentView)
        return;
    qCDebug(lcMainFormController).noquote() << "Current view:" << view;
    d->currentView = view;
    if (HISTORY_ROOTS.contains(view))
        d->history.clear();
    pushToHistoryStack(view);
    Q_EMIT currentViewChanged();
}

QString MainFormController::appState() const
{
    return d->appState;
}

QString MainFormController::layout() const
{
    return d->layout;
}

void MainFormController::setLayout(const QString& layout)
{
    if (layout != d->layout)
        qCDebug(lcMainFormController).noquote() << "Layout:" << layout;
    d->layout = layout;
    Q_EMIT layoutChanged();
}

int MainFormController::footerHeight() const
{
    return d->footerHeight;
}

void MainFormController::setFooterFrom(int height)
{
    if (height == 0)
        d->footerHeight = 0;
    else
        d->footerHeight = d->appState == MINI_MODE ? height - MenubarHeight : height;
}

void MainFormController::onUpdateFooterHeight(int height)
{
    setFooterFrom(height);
    Q_EMIT footerHeightChanged();
}

bool MainFormController::callButtonsBlocked() const
{
    return d->callButtonsBlocked;
}

int MainFormController::col1Width() const
{
    return d->col1Width;
}

void MainFormController::setCol1Width(int width)
{
    if (width == d->col1Width)
        return;
    d->col1Width = width;
    Q_EMIT col1WidthChanged();
}

int MainFormController::col2Width() const
{
    return d->col2Width;
}

void MainFormController::setCol2Width(int width)
{
    if (width == d->col2Width)
        return;
    d->col2Width = width;
    Q_EMIT col2WidthChanged();
}

int MainFormController::settingsBoxWidth() const
{
    if (d->appState == MINI_MODE && d->width < SettingsBoxMinWidth)
        return d->width;
    const float w = float(double(d->width) / 2.5);
    return w < SettingsBoxMinWidth ? SettingsBoxMinWidth : int(w);
}

QStringList MainFormController::history() const
{
    return d->history;
}

bool MainFormController::isMainFormVisible() const
{
    const QWindow* window = d->viewHost ? d->viewHost->mainWindow() : nullptr;
    return window && window->visibility() != QWindow::Hidden;
}

void MainFormController::pushToHistoryStack(const QString& view)
{
    if (view.isEmpty() || (!d->history.isEmpty() && d->history.constLast() == view))
        return;
    d->history.append(view);
}

void MainFormController::resetHistoryStack()
{
    d->history.clear();
    pushToHistoryStack(d->currentView);
}

void MainFormController::goBack()
{
    const bool mini = d->appState == MINI_MODE;
    const auto fallBack = [this, mini] {
        if (mini)
            Q_EMIT openView(ROSTER_VIEW, QString());
        else
            Q_EMIT openStart(false);
    };
    if (d->history.isEmpty()) {
        Q_EMIT openStart(false);
        return;
    }
    d->history.removeLast();
    if (d->history.isEmpty()) {
        fallBack();
        return;
    }
    const QString target = d->history.constLast();
    if (!mini && target == ROSTER_VIEW) {
        Q_EMIT openStart(false);
        return;
    }
    if (target == CONVERSATIONS_VIEW && !account()->conversation()->activeParticipant()) {
        fallBack();
        return;
    }
    if (target != QLatin1String("SelectFileTransferTargetView")) {
        Q_EMIT openView(target, QString());
        return;
    }
    fallBack();
}

void MainFormController::onChatViewActiveChanged()
{
    data::Conversation* conversation = account()->conversation();
    const bool chatView = d->currentView == CONVERSATIONS_VIEW;
    if (!chatView)
        conversation->closeConversation();
    conversation->setIsChatViewActive(chatView && d->mainFormActive);
}

void MainFormController::openMainLayout(const QString& view)
{
    const data::Account* account = this->account();
    if (account->storeState() == data::Account::StoreFailure) {
        Q_EMIT loadStoreFailedPane();
        return;
    }
    if (account->connectionState().value() == data::Account::ConnectionNoCredentials) {
        Q_EMIT loadLoginPane();
        return;
    }
    Q_EMIT loadMainLayout(false);
    Q_EMIT openView(view.isEmpty() ? d->currentView : view, QString());
}

void MainFormController::onStoreStateChanged()
{
    switch (account()->storeState()) {
    case data::Account::StoreCreating:
    case data::Account::StoreMigrating:
        Q_EMIT loadClientInitializationPane();
        break;
    case data::Account::StoreFailure:
        Q_EMIT loadStoreFailedPane();
        break;
    case data::Account::StoreReady:
        onStoreReady();
        break;
    default:
        break;
    }
}

void MainFormController::onConnectionStateChanged()
{
    const data::Account* account = this->account();
    switch (account->connectionState().value()) {
    case data::Account::ConnectionNoCredentials:
    case data::Account::ConnectionCredentialsInvalid:
        Q_EMIT loadLoginPane();
        break;
    case data::Account::ConnectionConnecting:
        if (!account->environment()->isInitialized())
            Q_EMIT loadClientSynchronizationPane();
        break;
    case data::Account::ConnectionHandShake:
        // A sign-in again (after credentials the server no longer took) ends at the handshake:
        // a client that has synchronised before leaves the sign-in for the main layout. A first
        // sign-in waits on the synchronisation pane, whose end opens the main layout.
        if (account->environment()->isInitialized()
            && (d->layout == LOGIN_PANE || d->layout == WRONG_CREDENTIALS_PANE))
            openMainLayout();
        break;
    case data::Account::ConnectionFailed:
        break;
    case data::Account::ConnectionError:
        // The server refused this client for good (its version, the instance): no synchronisation
        // follows, so its pane gives way to the main layout, where the error toast and the update
        // offer are seen.
        if (d->layout == SYNCHRONIZATION_PANE)
            openMainLayout();
        break;
    default:
        break;
    }
}

void MainFormController::onStoreReady()
{
    openMainLayout();
    resetHistoryStack();
    d->currentView = START_VIEW;
    calculateAppState();
    Q_EMIT currentViewChanged();
    Q_EMIT appStateChanged();
}

void MainFormController::onShowMainForm()
{
    QWindow* window = d->viewHost ? d->viewHost->mainWindow() : nullptr;
    if (!window)
        return;
    if (window->visibility() == QWindow::Hidden || window->visibility() == QWindow::Minimized)
        window->showNormal();
    window->raise();
    window->requestActivate();
}

void MainFormController::hideMainForm()
{
    if (QWindow* window = d->viewHost ? d->viewHost->mainWindow() : nullptr)
        window->hide();
}

void MainFormController::setOverrideCursor(Qt::CursorShape cursor)
{
    const QCursor* current = QGuiApplication::overrideCursor();
    if (!current) {
        QGuiApplication::setOverrideCursor(QCursor(cursor));
        current = QGuiApplication::overrideCursor();
    }
    if (current && current->shape() != cursor)
        QGuiApplication::setOverrideCursor(QCursor(cursor));
}

void MainFormController::restoreOverrideCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

void MainFormController::openChangePasswordPopup()
{
    Q_EMIT openPopup(QStringLiteral("roster/ChangePasswordPopup.qml"));
}

void MainFormController::openActionPopup()
{
    Q_EMIT openPopup(QStringLiteral("mainContent/settings/ActionPopup.qml"));
}

void MainFormController::startPairing(const QString& deviceName)
{
    Q_EMIT openPopup(QStringLiteral("mainContent/settings/pairing/PairingView.qml"),
        { { QStringLiteral("deviceName"), deviceName } });
}

void MainFormController::configureBlf()
{
    Q_EMIT openPopup(QStringLiteral("blfset/BlfSetEditorPopup.qml"));
}

void MainFormController::configureProfile()
{
    Q_EMIT openPopup(QStringLiteral("mainContent/settings/ConfigureProfile.qml"));
}

void MainFormController::configureProfileAction()
{
    Q_EMIT openPopup(QStringLiteral("mainContent/settings/ConfigureProfileAction.qml"));
}

void MainFormController::configureProfileTimeTrigger()
{
    Q_EMIT openPopup(QStringLiteral("mainContent/settings/ConfigureProfileTimeTrigger.qml"));
}

void MainFormController::selectProfileActionType(bool activateAction)
{
    Q_EMIT openPopup(QStringLiteral("mainContent/settings/SelectProfileActionType.qml"),
        { { QStringLiteral("activateAction"), activateAction } });
}

void MainFormController::selectProfileTriggerType()
{
    Q_EMIT openPopup(QStringLiteral("mainContent/settings/SelectProfileTriggerType.qml"));
}

void MainFormController::openUnpairRequest(const QString& deviceName)
{
    Q_EMIT openPopup(QStringLiteral("mainContent/settings/pairing/UnpairRequest.qml"),
        { { QStringLiteral("deviceName"), deviceName } });
}

void MainFormController::openRequest(
    const QString& title, const QString& question, util::ui::Callback* callback)
{
    Q_EMIT openPopup(QStringLiteral("qvComponents/RequestPopup.qml"),
        { { QStringLiteral("title"), title }, { QStringLiteral("question"), question } }, callback);
}

void MainFormController::openToastPopup(const data::ui::ToastQmlProxy& toast, const QString& detailsPopupPath)
{
    const data::ui::Toast* item = toast.item();
    if (!item)
        return;
    QVariantMap options = item->getOptions();
    if (!detailsPopupPath.isEmpty())
        options.insert(QStringLiteral("detailsPopupPath"), detailsPopupPath);
    Q_EMIT openToastDetails(toast, options);
}

void MainFormController::openRosterEntry(const QString& name)
{
    qCDebug(lcMainFormController).noquote() << "Open roster entry: " << name;
    if (name.startsWith(QLatin1String("queues/queue-"))) {
        // The team controller shows the team, the WhatsApp controller writes as it.
        Q_EMIT teamOpened(name);
        Q_EMIT openView(QStringLiteral("TeamView"), QString());
    }
}

void MainFormController::openUrlExternally(const QString& target)
{
    const QUrl parsed(target, QUrl::TolerantMode);
    const QString shown = redactedLink(parsed);
    qCDebug(lcMainFormController).noquote() << "Open url externally: " << shown;
    const bool allowed = LINK_SCHEMES.contains(parsed.scheme().toLower());
    if (!allowed)
        qCWarning(lcMainFormController).noquote() << "Refusing to open a link of scheme" << parsed.scheme();
    if (!allowed || !platform::openWithDesktop(parsed)) {
        d->toastController->warning(lcMainFormController(), tr("Unable to open link: %1").arg(shown),
            QStringLiteral("openUrlFailureWarning"), data::ui::Toast::DefaultDuration);
    }
}

bool MainFormController::openMessageLink(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && scheme == QLatin1String("tel")) {
        copyNumberToDialpad(url.path());
        return true;
    }
    if (!url.isValid()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")
            && scheme != QLatin1String("mailto"))) {
        qCWarning(lcMainFormController) << "Not opening a link of scheme" << scheme;
        return false;
    }
    openUrlExternally(url.toString(QUrl::FullyEncoded));
    return true;
}

void MainFormController::restartApplication()
{
    QTimer::singleShot(0, this, [] {
        if (!QMetaObject::invokeMethod(QCoreApplication::instance(), "restart"))
            qCCritical(lcMainFormController) << "Can't restart. qApp has no restart() method.";
    });
}

void MainFormController::restartCallButtonsCooldownTimer()
{
    if (!d->callButtonsBlocked) {
        d->callButtonsBlocked = true;
        Q_EMIT callButtonsBlockedChanged();
    }
    d->cooldownTimer.start();
}

void MainFormController::openCall()
{
    if (d->layout != QLatin1String("MainLayout"))
        openMainLayout();
    Q_EMIT openView(QStringLiteral("CallView"), QString());
}

void MainFormController::openCurrentCall()
{
    Q_EMIT showMainForm();
    openMainLayout();
    openCall();
}

void MainFormController::copyNumberToDialpad(const QString& number)
{
    // Kept for a call view that is still being made.
    d->dialpadNumber = number;
    if (d->appState != EXPANDED_MODE)
        openCall();
    if (account()->calls()->rowCount() == 0)
        Q_EMIT insertNumberToDialpad(number);
    else
        Q_EMIT insertNumberToAddNewCallDialpad(number);
}

QString MainFormController::takeDialpadNumber()
{
    return std::exchange(d->dialpadNumber, QString());
}

void MainFormController::fillDialField(const QString& number)
{
    Q_EMIT showMainForm();
    copyNumberToDialpad(number);
}

void MainFormController::onGlobalShortcutPressed(const QString& actionName)
{
    runShortcutAction(actionName);
}

void MainFormController::runShortcutAction(const QString& actionName)
{
    if (actionName == QLatin1String("smartOffhook")) {
        // The call-control service answers or ends the call; with nothing to answer or end the
        // call view opens.
        using service::CallControlService;
        if (getRegistry()->get<CallControlService>()->press(CallControlService::Press::SmartOffHook)
            == CallControlService::Outcome::ShowCallView)
            openCall();
    } else if (actionName == QLatin1String("showWindow")) {
        const QWindow* window = d->viewHost ? d->viewHost->mainWindow() : nullptr;
        if (window && window->visibility() != QWindow::Hidden && d->mainFormActive)
            hideMainForm();
        else
            Q_EMIT showMainForm();
    } else if (actionName == QLatin1String("clickToDial")) {
        clickToDial();
    }
}

void MainFormController::clickToDial()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    QString text;
    if (clipboard && clipboard->supportsSelection())
        text = clipboard->text(QClipboard::Selection);
    if (clipboard && text.trimmed().isEmpty())
        text = clipboard->text(QClipboard::Clipboard);
    // The canonical form falls back to the text itself when it keeps nothing to dial.
    const QString number = util::canonicalizeNumber(text).trimmed();
    const bool dialable = std::any_of(number.cbegin(), number.cend(), [](QChar c) { return c.isDigit(); });
    if (!dialable) {
        d->toastController->warning(
            lcMainFormController(), tr("You dialed a blank or wrong number"), QString(), 5000);
        return;
    }
    const data::DevicePtr device = account()->devices()->selectedDevice();
    const data::call::PhonecallPtr active = account()->calls()->activeCall(QString());
    if (!device || (active && active->participantNumber() == number)) {
        qCCritical(lcMainFormController) << "Device not found or we already phone with:" << number;
        return;
    }
    device->dial(number);
}

} // namespace ui
