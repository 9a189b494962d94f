/*
 * Shows what the notification service decides, either in the client's own windows or through the
 * desktop's notification service. choosePresenter() hands the service one of the two ways, and a
 * switch between them is followed by the service's activate(). Own windows stand on a grid of
 * slots that starts in the lower right corner; when one goes, the rest move up unless the pointer
 * is on a notification, in which case a timer looks again. initController() must run first, as it
 * fetches the services that the rest uses, and a ready store then loads the settings and picks the
 * way of showing. The settings themselves are kept by the service, and the accessors here pass
 * them on.
 */
#include "ui/notification/NotificationController.h"

#include "data/account/Account.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/chat/ChatMessage.h"
#include "data/chat/Conversation.h"
#include "data/chat/Group.h"
#include "data/device/Device.h"
#include "data/device/DeviceList.h"
#include "data/journal/JournalEntry.h"
#include "data/phonebook/PhonebookEntry.h"
#include "data/pickup/PickupEntry.h"
#include "data/roster/Contact.h"
#include "data/roster/RosterItem.h"
#include "data/whatsapp/WhatsappEntry.h"
#include "platform/Notifications.h"
#include "platform/factory/Platform.h"
#include "service/call/CallControlService.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/Options.h"
#include "service/store/settings/SettingsKeys.h"
#include "service/toast/ToastService.h"
#include "ui/audio/DesktopAudioController.h"
#include "ui/call/PhonecallListController.h"
#include "ui/chat/ChatController.h"
#include "ui/journal/JournalController.h"
#include "ui/loader/UILoader.h"
#include "ui/main/MainFormController.h"
#include "ui/mediastream/MediaStreamController.h"
#include "ui/notification/NativeNotifier.h"
#include "ui/roster/RosterController.h"
#include "ui/roster/RosterProxyModel.h"
#include "ui/tray/SystemTrayController.h"
#include "ui/whatsapp/WhatsappController.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <utility>

Q_LOGGING_CATEGORY(lcNotificationController, "ui.NotificationController")

namespace ui {

namespace keys = service::keys;
using service::NotificationKind;

namespace {

// Compared with the account's store state as a number. In other states the settings are not loaded
// and changes of the desktop service's availability are passed over.
constexpr int StoreReady = 4;

} // namespace

// The controller's state, kept out of its header; it is complete only in this file.
class NotificationControllerPrivate
{
public:
    // Held for the whole of open(). It is not recursive, so nothing that open() calls may lead
    // back into open() on the same thread.
    QMutex windowLock;
    // In the order of opening, oldest first, which updateGeometries() relies on. The pointers do
    // not own: an entry leaves when its window is destroyed or when all windows are withdrawn.
    QList<QQuickWindow*> windows;

    // These are null until initController() fetches them; the getters return fallback values until
    // then.
    QSharedPointer<service::NotificationService> service;
    QSharedPointer<service::SettingsStore> settings;
    QSharedPointer<mediastream::MediaStreamController> mediaStreams;
    QSharedPointer<MainFormController> mainForm;
    QSharedPointer<WhatsappController> whatsapp;
    QSharedPointer<service::ToastService> toasts;
    QSharedPointer<DesktopAudioController> audio;

    // Declared before the notifier that works on it, so that on destruction the notifier goes
    // first.
    std::unique_ptr<platform::Notifications> nativeService;
    std::unique_ptr<NativeNotifier> native;

    // How many slots fit on the screen, kept at 1 or more.
    int rows = 1;
    int columns = 1;
    // screen() runs for each window that is opened or placed; this keeps its warning to one.
    bool noScreenLogged = false;

    // Where each open window is, as last placed or dragged; and its slot on the grid.
    QHash<QQuickWindow*, QRect> places;
    QHash<QQuickWindow*, int> slotOf;
    // A re-layout waits while the pointer is on a notification, or where one was that went
    // meanwhile (the next would slide under it): the watch looks again until it has left.
    bool relayoutHeld = false;
    // Places of windows that went while the pointer was there or while a re-layout was held. They
    // count as notifications for the pointer test until the next layout forgets them.
    QList<QRect> vacated;
    QTimer pointerWatch;

    // What the desktop offers and what is in use. The second is switched on only while the first
    // holds.
    bool nativeAvailable = false;
    bool nativeEnabled = false;
};

NotificationController::NotificationController(QObject* parent)
    : AbstractController(parent)
    , d(std::make_unique<NotificationControllerPrivate>())
{
    setObjectName(QStringLiteral("NotificationController"));
    d->pointerWatch.setInterval(PointerWatchMs);
    // Fires again and again while a re-layout is held. Once the pointer has left, relayout() does
    // the work and stops the timer itself.
    connect(&d->pointerWatch, &QTimer::timeout, this, [this] {
        if (!pointerOnNotifications())
            relayout();
    });
}

// Defined here because the unique_ptr needs the complete private class to delete it.
NotificationController::~NotificationController() = default;

void NotificationController::configure()
{
    AbstractService::configure();
    // The parser is the program's one; a second controller (a test's) finds the option there.
    static bool optionAdded = false;
    if (optionAdded)
        return;
    // addOption() returns false for a name already in use; the flag then stays false and a later
    // call tries again.
    optionAdded = service::SettingsStore::cmdLineParser()->addOption(
        QCommandLineOption(QString(service::options::useCustomNotificationsAsDefault.name),
            QStringLiteral("Do not use native notifications by default. Via Environment: Set "
                           "QV_USE_CUSTOM_NOTIFICATIONS_AS_DEFAULT to any value.")));
}

void NotificationController::initController()
{
    // The grid has to be known before the first window is placed. With no screen at hand it stays
    // at one row and one column until a primary screen appears.
    if (QScreen* primary = screen())
        onPrimaryScreenGeometryChanged(primary->availableGeometry());
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen* primary) {
        if (primary)
            onPrimaryScreenGeometryChanged(primary->availableGeometry());
    });

    data::Account* acc = account();
    // Covers a store that becomes ready later; one that is ready already is handled at the end, as
    // its signal may have passed.
    connect(acc, &data::Account::storeStateChanged, this, [this, acc] {
        if (int(acc->storeState()) == StoreReady)
            onStoreReady();
    });

    service::Registry* registry = getRegistry();
    d->service = registry->get<service::NotificationService>();
    d->settings = registry->get<service::SettingsStore>();
    d->mediaStreams = registry->get<mediastream::MediaStreamController>();
    d->mainForm = registry->get<MainFormController>();
    d->whatsapp = registry->get<WhatsappController>();
    d->toasts = registry->get<service::ToastService>();
    d->audio = registry->get<DesktopAudioController>();

    service::NotificationService* notifications = d->service.data();
    using Service = service::NotificationService;
    connect(notifications, &Service::configurationChanged, this, [this] {
        // The desktop's message notifications expire as the client's windows close.
        if (d->native)
            d->native->setMessageTimeout(messagesCloseTimeout());
        Q_EMIT configurationChanged();
    });
    connect(notifications, &Service::messagetoneEnabledChanged, this,
        &NotificationController::messagetoneEnabledChanged);
    connect(notifications, &Service::notificationsSuppressedGroupChanged, this,
        &NotificationController::notificationsSuppressedGroupChanged);
    connect(notifications, &Service::notificationsSuppressedScreenshareChanged, this,
        &NotificationController::notificationsSuppressedScreenshareChanged);
    connect(notifications, &Service::whatsappNotificationEnabledChanged, this,
        &NotificationController::whatsappNotificationEnabledChanged);
    // The service decides when a tone or the user's attention is due; the sound and the window's
    // alert are made here.
    connect(notifications, &Service::toneRequested, this, &NotificationController::playTone);
    connect(notifications, &Service::attentionRequested, this, &NotificationController::alertMainWindow);
    connect(notifications, &Service::doorbellRinging, this, [registry](const QString& participant) {
        registry->get<PhonecallListController>()->setSelectedDoorbell(participant);
    });
    notifications->setViewState(this);
    // Native showing is not switched on yet, so this picks the client's own windows until the
    // store is ready.
    choosePresenter();
    // Has to come after the services are fetched, since onStoreReady() uses them untested.
    if (int(acc->storeState()) == StoreReady)
        onStoreReady();
}

QScreen* NotificationController::screen() const
{
    // Null only when there is no screen at all. Callers must test for it, as a display can be
    // without screens for a while.
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        return primary;
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (!screens.isEmpty()) {
        qCDebug(lcNotificationController) << "Primary screen is NULL, falling back to first available screen";
        return screens.constFirst();
    }
    if (!d->noScreenLogged) {
        d->noScreenLogged = true;
        qCWarning(lcNotificationController) << "Applications doesn't have access to any screens";
    }
    return nullptr;
}

// --- windows ---------------------------------------------------------------------------------

void NotificationController::onPrimaryScreenGeometryChanged(QRect g)
{
    // Only whole slots count: a height of two and a half slots gives 2 rows. An area smaller than
    // one slot gives 0, which is raised to 1 below. Windows already open are not moved here; the
    // new grid applies from the next placement.
    d->rows = g.height() / SlotHeight;
    d->columns = g.width() / SlotWidth;
    if (d->rows == 0) {
        qCWarning(lcNotificationController)
            << "Primary screen change resulted in 0 rows, defaulting to 1. Screen geometry: " << g;
        d->rows = 1;
    }
    if (d->columns == 0) {
        qCWarning(lcNotificationController)
            << "Primary screen change resulted in 0 columns, defaulting to 1. Screen geometry: " << g;
        d->columns = 1;
    }
    qCDebug(lcNotificationController)
        << "Primary screen changed. Screen Geometry:" << g << "Rows " << d->rows << "/ Cols:" << d->columns;
}

int NotificationController::rows() const
{
    return d->rows;
}

int NotificationController::columns() const
{
    return d->columns;
}

QList<QQuickWindow*> NotificationController::openWindows() const
{
    // A copy, so a window that closes while the caller goes through the list does not change that
    // list.
    return d->windows;
}

// Slots fill a column from the bottom up, then go on in the next column to the left. With 3 rows,
// index 4 gives column 1 and row 1: the second column from the right, second slot from the bottom,
// so the corner lies two slot widths and two slot heights in from the lower right. A negative
// index counts as 0, and a row count below 1 as 1, which also keeps the division valid.
QPoint NotificationController::slotPosition(const QRect& available, int rows, int index)
{
    index = std::max(index, 0);
    rows = std::max(rows, 1);
    const int column = index / rows;
    const int row = index % rows;
    return QPoint(available.right() - SlotWidth * column - SlotWidth,
        available.bottom() - SlotHeight * row - SlotHeight);
}

int NotificationController::closeTimeoutMs(qint64 seconds)
{
    // Clamped before multiplying, so a huge number of seconds cannot overflow. 5 gives 5000; 0 or
    // a negative value gives 1000, since a timeout of 0 would mean that a desktop notification
    // stays.
    return int(std::clamp<qint64>(seconds, 1, maxMessagesDurationSeconds) * 1000);
}

// Returns the new window. Null means that the id is already showing, the limit is reached, there
// is no screen or the view gave no window; it is also the result when the desktop's service was
// used, as there is no window then.
QObject* NotificationController::open(NotificationKind kind, QVariantMap values)
{
    QMutexLocker locker(&d->windowLock);
    if (d->nativeEnabled && d->native) {
        const QString id = values.value(QStringLiteral("notificationId")).toString();
        // Only a notification with an id can be a duplicate; those without one are shown each
        // time.
        if (!id.isEmpty() && d->native->isShown(id)) {
            qCDebug(lcNotificationController)
                << "Can't open same notification twice with notificationId:" << id;
            return nullptr;
        }
        d->native->show(kind, values, messagesCloseTimeout());
        return nullptr;
    }
    // Without a screen there is nowhere to place a window (logged once, by screen()).
    if (!screen())
        return nullptr;

    if (!values.isEmpty() && values.contains(QStringLiteral("notificationId"))) {
        const QString id = values.value(QStringLiteral("notificationId")).toString();
        // setProperties() wrote the id into each window, so the window's own property is the
        // record that is compared.
        for (QQuickWindow* window : std::as_const(d->windows)) {
            if (window->property("notificationId").toString() == id) {
                qCDebug(lcNotificationController)
                    << "Can't open same notification twice with notificationId:" << id;
                return nullptr;
            }
        }
    }
    // At the limit the new notification is dropped, not queued, and the open ones stay.
    if (d->windows.size() >= WindowLimit) {
        qCWarning(lcNotificationController) << "Too many open notifications, will not open" << viewPath(kind);
        return nullptr;
    }

    QObject* object = getRegistry()->get<UILoader>()->openWindow(viewPath(kind));
    auto* window = qobject_cast<QQuickWindow*>(object);
    if (!window) {
        qCWarning(lcNotificationController) << "Can't open notification because can't cast to quickWindow";
        // An object that is not a window would have no owner here, so it is deleted once control
        // is back in the event loop.
        if (object)
            object->deleteLater();
        return nullptr;
    }
    // The id is captured by value because the window's properties can no longer be read when
    // destroyed is emitted. The pointer serves only as a key from then on and must not be
    // followed. The lists are brought up to date before the service hears of the dismissal.
    connect(window, &QObject::destroyed, this,
        [this, window, id = values.value(QStringLiteral("notificationId")).toString()] {
            onNotificationWinDestroyed(window);
            if (d->service && !id.isEmpty())
                d->service->dismissed(id);
        });
    // Connected by name, since the signal is declared in the view's QML and has no C++ member to
    // point at.
    connect(window, SIGNAL(closeNotification(QVariant)), this, SLOT(onCloseNotification(QVariant)));
    // A window the user drags is where the pointer finds it.
    const auto moved = [this, window] {
        // A window without a recorded place is being placed for the first time; updateGeometry()
        // records its whole rectangle once it is done.
        if (d->places.contains(window))
            d->places.insert(window, window->geometry());
    };
    connect(window, &QWindow::xChanged, this, moved);
    connect(window, &QWindow::yChanged, this, moved);
    // Comes before the append, so that the count of visible windows leaves this one out: with two
    // shown it gets index 2, the third slot.
    setProperties(window, values);
    // Above the windows shown before it, also where no window manager keeps it on top.
    window->raise();
    d->windows.append(window);
    return window;
}

void NotificationController::setProperties(QQuickWindow* window, const QVariantMap& values)
{
    if (!window) {
        qCCritical(lcNotificationController) << "Can't update properties. Window is null";
        return;
    }
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        // A value the view does not declare or cannot convert is logged, and the others are still
        // written.
        if (!window->setProperty(it.key().toLocal8Bit().constData(), it.value()))
            qCWarning(lcNotificationController)
                << "Property Write failed: " << it.key() << " / " << it.value();
    }
    // The slot after the farthest one taken: while a re-layout waits for the pointer the slots
    // taken need not be the first ones.
    int next = 0;
    for (QQuickWindow* shown : std::as_const(d->windows)) {
        // The window itself is passed over, so its own slot does not push it further out.
        if (shown != window && shown->visibility() != QWindow::Hidden)
            next = std::max(next, d->slotOf.value(shown, 0) + 1);
    }
    // While a re-layout is held, slots 0 and 2 may be taken with 1 free; next is then 3, whereas
    // the count of 2 would cover the window in slot 2. Otherwise the larger of both is used.
    updateGeometry(window, std::max(next, d->relayoutHeld ? 0 : resetVisibleNotificationSize()));
}

// Moves the window to a slot and records slot and place for the pointer test and for choosing the
// next slot. Without a screen or a window nothing changes, and the old records stay.
void NotificationController::updateGeometry(QObject* window, int index)
{
    QScreen* primary = screen();
    if (!primary || !window)
        return;
    const QPoint position = slotPosition(primary->availableGeometry(), d->rows, index);
    window->setProperty("x", position.x());
    window->setProperty("y", position.y());
    window->setProperty("width", NotificationWidth);
    window->setProperty("height", NotificationHeight);
    // Only a real window is recorded, since both tables are keyed by window. This follows the
    // property writes, so the final rectangle replaces what the move signals stored on the way.
    if (auto* quickWindow = qobject_cast<QQuickWindow*>(window)) {
        d->slotOf.insert(quickWindow, std::max(index, 0));
        d->places.insert(quickWindow, QRect(position, QSize(NotificationWidth, NotificationHeight)));
    }
    qCDebug(lcNotificationController)
        << "updateGeometry" << primary->availableGeometry() << position.x() << position.y();
}

bool NotificationController::pointerOnNotifications() const
{
    const QPoint pointer = QCursor::pos();
    for (QQuickWindow* window : std::as_const(d->windows)) {
        // Hidden windows do not count. A window without a recorded place yields an empty
        // rectangle, which contains no point.
        if (window->visibility() != QWindow::Hidden && d->places.value(window).contains(pointer))
            return true;
    }
    return std::any_of(d->vacated.cbegin(), d->vacated.cend(),
        [&pointer](const QRect& place) { return place.contains(pointer); });
}

void NotificationController::relayout()
{
    // Moving the windows now would slide another one under the pointer, and a click could hit the
    // wrong notification. The request is remembered and the timer tries again.
    if (pointerOnNotifications()) {
        d->relayoutHeld = true;
        d->pointerWatch.start();
        return;
    }
    d->relayoutHeld = false;
    // Forgotten together with the hold: once the windows are placed anew, the old gaps mean
    // nothing.
    d->vacated.clear();
    d->pointerWatch.stop();
    updateGeometries();
}

bool NotificationController::relayoutHeld() const
{
    return d->relayoutHeld;
}

// Gives each visible window its slot anew, without gaps. The list runs from oldest to newest, so
// three visible windows get slots 2, 1 and 0, and the newest stands in the corner.
void NotificationController::updateGeometries()
{
    const int visible = resetVisibleNotificationSize();
    int k = 0;
    for (QQuickWindow* window : std::as_const(d->windows)) {
        // A hidden window takes no slot and does not advance the counter.
        if (window->visibility() == QWindow::Hidden)
            continue;
        updateGeometry(window, visible - 1 - k);
        ++k;
    }
}

// Changes nothing; it counts the windows that are not hidden.
int NotificationController::resetVisibleNotificationSize()
{
    return int(std::count_if(d->windows.cbegin(), d->windows.cend(),
        [](QQuickWindow* window) { return window->visibility() != QWindow::Hidden; }));
}

void NotificationController::onNotificationWinDestroyed(QQuickWindow* window)
{
    // After withdrawAll() the list is already empty, so windows that are destroyed later end here
    // and cause no new layout. The pointer is only compared, as the window behind it is going.
    if (!window || !d->windows.removeOne(window))
        return;
    d->slotOf.remove(window);
    const QRect place = d->places.take(window);
    // The gap is kept when the pointer is in it, and also whenever a re-layout is held, since the
    // pointer may move on to it next. Kept before relayout(), whose pointer test reads it.
    if (place.contains(QCursor::pos()) || d->relayoutHeld)
        d->vacated.append(place);
    relayout();
}

void NotificationController::closeNotificationById(const QString& id)
{
    // The service drops what it holds under the id first; the call after it takes down whatever is
    // shown here.
    if (d->service)
        d->service->close(id);
    withdraw(id);
}

// Closes the id on the desktop and in the client's windows alike, so it does not matter which way
// it was shown.
void NotificationController::withdraw(const QString& id)
{
    if (d->native)
        d->native->close(id);
    auto loader = getRegistry()->get<UILoader>();
    for (QQuickWindow* window : std::as_const(d->windows)) {
        if (window->property("notificationId").toString() == id)
            loader->destroyWindow(window);
    }
}

void NotificationController::closeAllNotifications()
{
    if (d->service)
        d->service->closeAll();
    withdrawAll();
}

void NotificationController::withdrawAll()
{
    if (d->native)
        d->native->closeAll();
    if (!d->windows.isEmpty()) {
        auto loader = getRegistry()->get<UILoader>();
        for (QQuickWindow* window : std::as_const(d->windows))
            loader->destroyWindow(window);
    }
    // The records are cleared at once instead of waiting for each window's destroyed signal, so
    // the next notification starts at slot 0 and no hold is left over.
    d->windows.clear();
    d->slotOf.clear();
    d->places.clear();
    d->vacated.clear();
    d->relayoutHeld = false;
    d->pointerWatch.stop();
}

void NotificationController::onCloseNotification(QVariant window)
{
    // The view passes itself along as a QVariant. A value that is no window casts to null and is
    // only logged.
    auto* quickWindow = qobject_cast<QQuickWindow*>(window.value<QObject*>());
    if (!quickWindow) {
        qCWarning(lcNotificationController) << "Can't process close signal. Item is not valid";
        return;
    }
    // The lists are not touched here; the destroyed handler connected in open() takes the window
    // out of them.
    getRegistry()->get<UILoader>()->destroyWindow(quickWindow);
}

// --- content by event ------------------------------------------------------------------------

QString NotificationController::viewPath(NotificationKind kind)
{
    // There is no default branch, so a compiler can warn about a kind that was added without a
    // view. A value outside the enumeration falls through to the empty path.
    switch (kind) {
    case NotificationKind::Call:
        return QStringLiteral("call/CallNotification.qml");
    case NotificationKind::Doorbell:
        return QStringLiteral("call/DoorbellNotification.qml");
    case NotificationKind::ConferenceCall:
        return QStringLiteral("call/ConferenceCallNotification.qml");
    case NotificationKind::MissedCall:
        return QStringLiteral("call/MissedCallNotification.qml");
    case NotificationKind::Pickup:
        return QStringLiteral("call/PickupNotification.qml");
    case NotificationKind::Callback:
        return QStringLiteral("call/CallbackNotification.qml");
    case NotificationKind::GroupCall:
        return QStringLiteral("call/GroupCallNotification.qml");
    case NotificationKind::SingleChat:
        return QStringLiteral("mainContent/chat/SingleChatNotification.qml");
    case NotificationKind::GroupChat:
        return QStringLiteral("mainContent/chat/GroupChatNotification.qml");
    case NotificationKind::Generic:
        return QStringLiteral("qvComponents/GenericNotification.qml");
    case NotificationKind::FaxReceived:
        return QStringLiteral("mainContent/fax/FaxReceivedNotification.qml");
    case NotificationKind::PdfJob:
        return QStringLiteral("mainContent/fax/PdfJobNotification.qml");
    case NotificationKind::Whatsapp:
        return QStringLiteral("mainContent/journal/WhatsappNotification.qml");
    }
    return QString();
}

// False tells the service that no window was opened, whatever the cause in open().
bool NotificationController::present(NotificationKind kind, const QVariantMap& values)
{
    QObject* window = open(kind, values);
    // The view has two signals for a click, on itself and on its button, and both lead to the same
    // place.
    if (window && kind == NotificationKind::Generic) {
        // The summary of unread messages, the one such notification, leads to them.
        connect(window, SIGNAL(clickedOnNotification()), this, SLOT(onShowUnreadMessages()));
        connect(window, SIGNAL(clickedOnButton()), this, SLOT(onShowUnreadMessages()));
    }
    // open() puts a new window in the farthest slot. The layout right after it moves this one, as
    // the newest, to slot 0, unless the pointer holds the layout back.
    if (window && kind == NotificationKind::ConferenceCall)
        relayout();
    return window != nullptr;
}

bool NotificationController::represent(const QString& id, const QVariantMap& values)
{
    bool changed = false;
    for (QQuickWindow* window : std::as_const(d->windows)) {
        if (window->property("notificationId").toString() != id)
            continue;
        // The view follows its call by itself; only what differs is written.
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
            const QByteArray name = it.key().toLocal8Bit();
            if (window->property(name.constData()) != it.value())
                window->setProperty(name.constData(), it.value());
        }
        // True says that a window with the id was found, even if none of its values differed.
        changed = true;
    }
    return changed;
}

void NotificationController::playTone()
{
    if (d->audio)
        d->audio->playNotificationSound();
}

void NotificationController::alertMainWindow()
{
    if (QWindow* main = getRegistry()->get<UILoader>()->mainWindow())
        main->alert(0);
}

bool NotificationController::mainFormActive() const
{
    return d->mainForm && d->mainForm->mainFormActive();
}

bool NotificationController::mainWindowShown() const
{
    if (mainFormActive())
        return true;
    const QWindow* main = getRegistry()->get<UILoader>()->mainWindow();
    // A window without the focus still counts as shown, as long as it is exposed and neither
    // minimized nor hidden.
    return main && main->isExposed() && main->visibility() != QWindow::Minimized
        && main->visibility() != QWindow::Hidden;
}

bool NotificationController::screenShared() const
{
    return d->mediaStreams && d->mediaStreams->screenPreview();
}

bool NotificationController::whatsappConversationFollowed(const QString& number) const
{
    if (!d->whatsapp)
        return false;
    // True only if an entry is selected, its details are active, its number matches and the list
    // scrolls along with new messages. If one of these fails, a new message may go unseen.
    const data::WhatsappEntryPtr selected = d->whatsapp->selectedEntry();
    return selected && d->whatsapp->whatsappDetailsActive() && selected->number() == number
        && d->whatsapp->autoScroll();
}

bool NotificationController::notificationsSuppressed() const
{
    return d->service && d->service->notificationsSuppressed();
}

void NotificationController::onShowUnreadMessages()
{
    auto registry = getRegistry();
    registry->get<SystemTrayController>()->openMainLayout();
    auto roster = registry->get<RosterController>();
    // The roster's filter is emptied before the unread predicate is selected, so an earlier filter
    // does not hide part of the result.
    roster->rosterProxyModel()->setFilter(QString());
    roster->setSelectedPredicate(QStringLiteral("messages:unread"));
    // Comes last and takes the summary down by the service's fixed id, whichever way it was shown.
    closeNotificationById(QLatin1String(service::NotificationService::unreadMessagesId));
}

void NotificationController::onOpenConversation(const QString& target)
{
    getRegistry()->get<ChatController>()->openConversation(target, -1);
}

bool NotificationController::openLink(const QString& link)
{
    return d->mainForm->openMessageLink(link);
}

// Callers go on to dial only when this returns true. Without a selected device the main window is
// brought up and a warning raised, marked with the caller's tag.
bool NotificationController::checkSelectedDevice(const QString& tag)
{
    if (account()->devices()->selectedDevice())
        return true;
    d->mainForm->showMainForm();
    Q_EMIT d->toasts->warning(lcNotificationController(), tr("Dial failed, no device is selected"), tag);
    return false;
}

// True means that the request went to the device, not that a call came about.
bool NotificationController::dialWithSelectedDevice(const QString& number, const QString& tag)
{
    if (!checkSelectedDevice(tag))
        return false;
    Q_EMIT account()->devices()->selectedDevice()->doDial(number, QString(), data::PhonebookEntryQmlProxy());
    return true;
}

// --- settings --------------------------------------------------------------------------------

void NotificationController::onStoreReady()
{
    // The settings come first, because choosing the presenter, also from within
    // setNativeService(), reads the message duration for the desktop's timeout.
    d->service->loadSettings();

    // Made once only: a later ready signal, or a service set beforehand through
    // setNativeService(), keeps the existing one.
    if (!d->nativeService)
        setNativeService(platform::createNotifications());
    setNativeAvailable(d->nativeService->isAvailable());
    // The stored wish counts only while the desktop offers a service, so a missing one leads to
    // the client's own windows.
    d->nativeEnabled = d->nativeAvailable && storedNativeEnabled();
    Q_EMIT nativeEnabledChanged();

    checkEnabledState();
}

bool NotificationController::storedNativeEnabled() const
{
    const auto& option = service::options::useCustomNotificationsAsDefault;
    const bool customAsDefault = d->settings->isSet(QString(option.name), QString(), QString(option.envName));
    // On X11 the client's own windows are placed where the user expects them; there the desktop's
    // notifications are a choice, not the default.
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    // The second argument is the default for a user who has not chosen. On "xcb" it is false in
    // any case; elsewhere it is true unless the option or its environment variable asks for the
    // client's own windows.
    return d->settings->getValueAsBool(keys::notificationsNativeEnabled, !customAsDefault && !x11);
}

void NotificationController::onNativeAvailabilityChanged()
{
    // Before the store is ready its start decides.
    if (int(account()->storeState()) != StoreReady || !d->nativeService)
        return;
    const bool available = d->nativeService->isAvailable();
    // A signal without a real change ends here, so that what is open is not closed for nothing.
    if (available == d->nativeAvailable)
        return;
    setNativeAvailable(available);
    // A service that came is offered and used as the user chose (the stored choice is kept while
    // there is none); without one the client's own windows show.
    const bool enabled = available && storedNativeEnabled();
    // The availability may change without changing the way of showing, as when the user has chosen
    // the client's windows; then nothing is switched.
    if (enabled == d->nativeEnabled)
        return;
    qCInfo(lcNotificationController) << (enabled ? "Notifications go to the desktop's service now"
                                                 : "Notifications show in the client's windows now");
    // Set before choosePresenter(), which reads it. Nothing is written to the settings here,
    // unlike in setNativeEnabled(), since the user made no new choice.
    d->nativeEnabled = enabled;
    choosePresenter();
    d->service->activate();
    Q_EMIT nativeEnabledChanged();
}

void NotificationController::checkEnabledState()
{
    // Either way the events stay wired: the same rules decide and the chosen presenter shows.
    // Activating closes what is open.
    choosePresenter();
    d->service->activate();
}

void NotificationController::choosePresenter()
{
    if (!d->service)
        return;
    // Set here too, because a notifier made just now still has its own default and has missed
    // earlier configuration signals.
    if (d->native)
        d->native->setMessageTimeout(messagesCloseTimeout());
    if (d->nativeEnabled && d->native)
        d->service->setPresenter(d->native.get());
    else
        d->service->setPresenter(this);
}

void NotificationController::setNativeService(std::unique_ptr<platform::Notifications> service)
{
    // The service must not keep a pointer to the notifier that is destroyed next, so it presents
    // through this class in between.
    if (d->service && d->native && d->service->presenter() == d->native.get())
        d->service->setPresenter(this);
    // The notifier goes before the service it works on is replaced. An empty new service is
    // allowed and leaves only the client's windows.
    d->native.reset();
    d->nativeService = std::move(service);
    if (d->nativeService) {
        connect(d->nativeService.get(), &platform::Notifications::availabilityChanged, this,
            &NotificationController::onNativeAvailabilityChanged);
        d->native = std::make_unique<NativeNotifier>(d->nativeService.get(),
            [this](NotificationKind kind, const QString& key, const QVariantMap& values) {
                onNativeAction(kind, key, values);
            });
        // The same report to the service that the destroyed handler of an own window makes, so
        // that both ways end a notification alike.
        connect(d->native.get(), &NativeNotifier::dismissed, this, [this](const QString& id) {
            if (d->service)
                d->service->dismissed(id);
        });
        choosePresenter();
    }
}

int NotificationController::nativeCount() const
{
    return d->native ? d->native->count() : 0;
}

// Does for a desktop notification what the view's own button or click would do. The keys are those
// set in NativeNotifier::contentFor(), with "default" for a click on the notification; the values
// are those it was shown with, so an item in them may be missing and is tested before use.
void NotificationController::onNativeAction(
    NotificationKind kind, const QString& key, const QVariantMap& values)
{
    service::Registry* registry = getRegistry();
    const bool click = key == QLatin1String("default");
    if (kind == NotificationKind::Call || kind == NotificationKind::Doorbell) {
        const data::call::PhonecallPtr call
            = values.value(QStringLiteral("phonecallProxy")).value<data::call::PhonecallQmlProxy>().call();
        using service::CallControlService;
        // An accept or hangup without a call matches none of the branches and does nothing.
        if (key == QLatin1String("accept") && call)
            registry->get<CallControlService>()->press(CallControlService::Press::NotificationAccept, call);
        else if (key == QLatin1String("hangup") && call)
            registry->get<CallControlService>()->press(CallControlService::Press::NotificationHangup, call);
        else if (click)
            d->mainForm->openCurrentCall();
    } else if (kind == NotificationKind::MissedCall) {
        // The shared pointer keeps the entry alive through the dialling and the marking below.
        const auto entry
            = values.value(QStringLiteral("journalEntryProxy")).value<data::JournalEntryQmlProxy>().shared();
        if (!entry)
            return;
        auto journal = registry->get<JournalController>();
        if (key == QLatin1String("callback")) {
            // Marked as handled only once the dial request went out. With no device selected the
            // entry stays open, and the user sees the warning instead.
            if (dialWithSelectedDevice(entry->number(), QStringLiteral("missedCallNotification")))
                journal->toggleHandled(entry->name(), true);
        } else if (click) {
            d->mainForm->showMainForm();
            journal->doOpenDetails(entry->name(), QStringLiteral("JournalDetailsView"));
        }
    } else if (kind == NotificationKind::FaxReceived) {
        const auto entry
            = values.value(QStringLiteral("journalEntryProxy")).value<data::JournalEntryQmlProxy>().shared();
        if (!entry)
            return;
        // The details select the history's entry, whose download the file service serves.
        auto journal = registry->get<JournalController>();
        journal->doOpenDetails(entry->name(), QStringLiteral("JournalDetailsView"));
        // The download works on the selected entry, so the names are compared: if the details did
        // not select this fax, another entry's file would be fetched. A plain click stops after
        // opening the details.
        if (const data::JournalEntryPtr selected = journal->selectedEntry();
            key == QLatin1String("open") && selected && selected->name() == entry->name())
            Q_EMIT selected->doDownloadFax();
    } else if (kind == NotificationKind::SingleChat || kind == NotificationKind::GroupChat) {
        auto* message
            = values.value(QStringLiteral("messageProxy")).value<data::ChatMessageQmlProxy>().item();
        // The key is not looked at: each action on a chat notification opens the conversation.
        if (message) {
            d->mainForm->showMainForm();
            d->mainForm->openMainLayout();
            registry->get<ChatController>()->openConversation(message->participantName());
        }
    } else if (kind == NotificationKind::Generic) {
        onShowUnreadMessages();
    } else if (kind == NotificationKind::Pickup) {
        auto* entry = values.value(QStringLiteral("pickupEntryProxy"))
                          .value<data::pickup::PickupEntryQmlProxy>()
                          .item();
        // The pickup is asked of the target, the one whose call is taken over; without an entry or
        // a target nothing happens.
        if (auto* target = entry ? entry->targetQmlProxy().item() : nullptr)
            target->doPickupCall();
    } else if (kind == NotificationKind::Callback) {
        auto* user = qobject_cast<data::RosterItem*>(
            values.value(QStringLiteral("entryProxy")).value<data::ContactQmlProxy>().item());
        // The device is checked last, so the warning appears only when there is someone to call.
        if (user && checkSelectedDevice(QStringLiteral("CallbackNotification")))
            user->doDial();
    } else if (kind == NotificationKind::GroupCall) {
        auto* group = qobject_cast<data::RosterItem*>(
            values.value(QStringLiteral("entryProxy")).value<data::ContactQmlProxy>().item());
        if (group)
            group->doDial();
    } else if (kind == NotificationKind::Whatsapp) {
        auto* entry
            = values.value(QStringLiteral("whatsappEntryProxy")).value<data::WhatsappEntryQmlProxy>().item();
        if (entry) {
            d->mainForm->showMainForm();
            // The entry is selected before the details open, so that they open on it.
            d->whatsapp->selectEntry(entry->name());
            d->mainForm->openWhatsappDetails();
        }
    } else if (kind == NotificationKind::PdfJob) {
        d->mainForm->showMainForm();
    } else if (kind == NotificationKind::ConferenceCall) {
        // No call is handed over, as the press concerns the conference as a whole.
        registry->get<service::CallControlService>()->press(
            service::CallControlService::Press::NotificationEndConference);
    }
}

void NotificationController::setNativeAvailable(bool value)
{
    // Signals only a real change, so it may be called with the current value at will.
    if (d->nativeAvailable == value)
        return;
    d->nativeAvailable = value;
    Q_EMIT nativeAvailableChanged();
}

void NotificationController::setNativeEnabled(bool value)
{
    // Ignored while the desktop has no service, which also leaves the stored choice as it is for
    // when one appears.
    if (d->nativeEnabled == value || !d->nativeAvailable)
        return;
    d->nativeEnabled = value;
    // Closes what the other way showed; the events now go the chosen way.
    choosePresenter();
    d->service->activate();
    // The wish is kept for the next start, where storedNativeEnabled() reads it.
    d->settings->setBool(keys::notificationsNativeEnabled, value);
    Q_EMIT nativeEnabledChanged();
}

// The settings of the rules are the notification service's.
void NotificationController::setMessagesEnabled(bool value)
{
    // The setters use the service untested and so count on initController() having run; they keep
    // no copy of the value here.
    d->service->setMessagesEnabled(value);
}
void NotificationController::setCallNotificationIndex(const int& value)
{
    d->service->setCallNotificationIndex(value);
}
void NotificationController::setMissedCallNotificationIndex(const int& value)
{
    d->service->setMissedCallNotificationIndex(value);
}
void NotificationController::setPickupNotificationEnabled(bool value)
{
    d->service->setPickupNotificationEnabled(value);
}
void NotificationController::setMessagesDuration(int value)
{
    d->service->setMessagesDuration(value);
}
void NotificationController::setMessagetoneEnabled(bool value)
{
    d->service->setMessagetoneEnabled(value);
}
void NotificationController::setGroupCallNotificationEnabled(bool value)
{
    d->service->setGroupCallNotificationEnabled(value);
}
void NotificationController::setNotificationsSuppressedGroup(bool value)
{
    d->service->setNotificationsSuppressedGroup(value);
}
void NotificationController::setNotificationsSuppressedScreenshare(bool value)
{
    d->service->setNotificationsSuppressedScreenshare(value);
}
void NotificationController::setWhatsappNotificationEnabled(bool value)
{
    d->service->setWhatsappNotificationEnabled(value);
}

bool NotificationController::messagesEnabled() const
{
    // Off until the service is fetched.
    return d->service && d->service->messagesEnabled();
}
int NotificationController::callNotificationIndex() const
{
    return d->service ? d->service->callNotificationIndex() : 0;
}
NotificationController::CallNotificationType NotificationController::callNotificationType() const
{
    // A plain cast: the stored index and the enumeration's values must stay in step, and
    // renumbering the enumeration would change what a stored index means.
    return CallNotificationType(callNotificationIndex());
}
int NotificationController::missedCallNotificationIndex() const
{
    return d->service ? d->service->missedCallNotificationIndex() : 0;
}
NotificationController::MissedCallNotificationType NotificationController::missedCallNotificationType() const
{
    return MissedCallNotificationType(missedCallNotificationIndex());
}
bool NotificationController::pickupNotificationEnabled() const
{
    return d->service && d->service->pickupNotificationEnabled();
}
int NotificationController::messagesDuration() const
{
    return d->service ? d->service->messagesDuration() : 0;
}
int NotificationController::messagesCloseTimeout() const
{
    // Without a service the duration is 0, which the clamp turns into 1000 ms.
    return closeTimeoutMs(messagesDuration());
}
bool NotificationController::nativeAvailable() const
{
    return d->nativeAvailable;
}

bool NotificationController::onLinux() const
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    return true;
#else
    return false;
#endif
}

bool NotificationController::nativeEnabled() const
{
    return d->nativeEnabled;
}
bool NotificationController::messagetoneEnabled() const
{
    return d->service && d->service->messagetoneEnabled();
}
bool NotificationController::groupCallNotificationEnabled() const
{
    return d->service && d->service->groupCallNotificationEnabled();
}
bool NotificationController::notificationsSuppressedGroup() const
{
    // Reads as true until the service is fetched, and so do the two getters that follow, unlike
    // messagesEnabled().
    return !d->service || d->service->notificationsSuppressedGroup();
}
bool NotificationController::notificationsSuppressedScreenshare() const
{
    return !d->service || d->service->notificationsSuppressedScreenshare();
}
bool NotificationController::whatsappNotificationEnabled() const
{
    return !d->service || d->service->whatsappNotificationEnabled();
}

} // namespace ui
