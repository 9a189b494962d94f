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
#include "data/roster/NameUtils.h"
#include "data/roster/PhoneState.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "data/whatsapp/WhatsappEntry.h"
#include "platform/Notifications.h"
#include "platform/factory/Platform.h"
#include "service/call/CallControlService.h"
#include "service/call/PhonecallService.h"
#include "service/contact/ContactService.h"
#include "service/journal/JournalService.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/Options.h"
#include "service/store/settings/SettingsKeys.h"
#include "service/toast/ToastService.h"
#include "ui/audio/DesktopAudioController.h"
#include "ui/call/PhonecallListController.h"
#include "ui/chat/ChatController.h"
#include "ui/fax/PDFFaxJob.h"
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
#include <QUuid>

#include <utility>

Q_LOGGING_CATEGORY(lcNotificationController, "ui.NotificationController")

namespace ui {

namespace keys = service::keys;

namespace {

constexpr int StoreReady = 4;

data::call::Phonecall* phonecallOf(QObject* window)
{
    const QVariant value = window->property("phonecall");
    return qobject_cast<data::call::Phonecall*>(value.value<QObject*>());
}

data::JournalEntryPtr journalEntryOf(const QVariant& value)
{
    if (!value.canConvert<data::JournalEntryQmlProxy>())
        return {};
    return value.value<data::JournalEntryQmlProxy>().shared();
}

data::JournalEntryPtr journalEntryOf(QObject* window)
{
    return journalEntryOf(window->property("journalEntryProxy"));
}

// The call a native notification shows.
PhonecallPtr phonecallOf(const NativeNotifier::Shown& shown)
{
    return shown.values.value(QStringLiteral("phonecallProxy")).value<data::call::PhonecallQmlProxy>().call();
}

// Entries of the same caller to the same target: a later missed call counts up in the first's
// notification.
bool sameCaller(const data::JournalEntryPtr& a, const data::JournalEntryPtr& b)
{
    return a && b && a->number() == b->number() && a->source() == b->source() && a->target() == b->target();
}

} // namespace

class NotificationControllerPrivate
{
public:
    QMutex windowLock;
    QList<QQuickWindow*> windows;
    QList<qint64> conferenceCallIds;

    QSharedPointer<service::SettingsStore> settings;
    QSharedPointer<service::ContactService> contacts;
    QSharedPointer<mediastream::MediaStreamController> mediaStreams;
    QSharedPointer<MainFormController> mainForm;
    QSharedPointer<WhatsappController> whatsapp;
    QSharedPointer<service::ToastService> toasts;
    QSharedPointer<DesktopAudioController> audio;

    std::unique_ptr<platform::Notifications> nativeService;
    std::unique_ptr<NativeNotifier> native;

    int rows = 1;
    int columns = 1;
    bool noScreenLogged = false;

    // Where each open window is, as last placed or dragged; and its slot on the grid.
    QHash<QQuickWindow*, QRect> places;
    QHash<QQuickWindow*, int> slotOf;
    // A re-layout waits while the pointer is on a notification, or where one was that went
    // meanwhile (the next would slide under it): the watch looks again until it has left.
    bool relayoutHeld = false;
    QList<QRect> vacated;
    QTimer pointerWatch;

    // Before the store is ready: everything that announces something is off.
    bool messagesEnabled = false;
    int callNotificationIndex = 0;
    int missedCallNotificationIndex = 0;
    bool pickupNotificationEnabled = false;
    int messagesDuration = 0;
    bool nativeAvailable = false;
    bool nativeEnabled = false;
    bool messagetoneEnabled = false;
    bool groupCallNotificationEnabled = false;
    bool notificationsSuppressedGroup = true;
    bool notificationsSuppressedScreenshare = true;
    bool whatsappNotificationEnabled = true;
};

NotificationController::NotificationController(QObject* parent)
    : DesktopNotificationController(parent)
    , d(std::make_unique<NotificationControllerPrivate>())
{
    setObjectName(QStringLiteral("NotificationController"));
    d->pointerWatch.setInterval(PointerWatchMs);
    connect(&d->pointerWatch, &QTimer::timeout, this, [this] {
        if (!pointerOnNotifications())
            relayout();
    });
}

NotificationController::~NotificationController() = default;

void NotificationController::configure()
{
    AbstractService::configure();
    // The parser is the program's one; a second controller (a test's) finds the option there.
    static bool optionAdded = false;
    if (optionAdded)
        return;
    optionAdded = service::SettingsStore::cmdLineParser()->addOption(
        QCommandLineOption(QString(service::options::useCustomNotificationsAsDefault.name),
            QStringLiteral("Do not use native notifications by default. Via Environment: Set "
                           "QV_USE_CUSTOM_NOTIFICATIONS_AS_DEFAULT to any value.")));
}

void NotificationController::initController()
{
    DesktopNotificationController::initController();

    if (QScreen* primary = screen())
        onPrimaryScreenGeometryChanged(primary->availableGeometry());
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen* primary) {
        if (primary)
            onPrimaryScreenGeometryChanged(primary->availableGeometry());
    });

    data::Account* acc = account();
    connect(acc, &data::Account::storeStateChanged, this, [this, acc] {
        if (int(acc->storeState()) == StoreReady)
            onStoreReady();
    });

    service::Registry* registry = getRegistry();
    connect(registry->get<service::PhonecallService>().data(), &service::PhonecallService::conferenceClosed,
        this, &NotificationController::onConferenceClosed);
    connect(registry->get<service::JournalService>().data(), &service::JournalService::markHandled, this,
        &NotificationController::closeNotificationById);

    d->settings = registry->get<service::SettingsStore>();
    d->contacts = registry->get<service::ContactService>();
    d->mediaStreams = registry->get<mediastream::MediaStreamController>();
    d->mainForm = registry->get<MainFormController>();
    d->whatsapp = registry->get<WhatsappController>();
    d->toasts = registry->get<service::ToastService>();
    d->audio = registry->get<DesktopAudioController>();

    activate();
    if (int(acc->storeState()) == StoreReady)
        onStoreReady();
}

QScreen* NotificationController::screen() const
{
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
    return d->windows;
}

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
    return int(std::clamp<qint64>(seconds, 1, maxMessagesDurationSeconds) * 1000);
}

QObject* NotificationController::open(NotificationKind kind, QVariantMap values)
{
    QMutexLocker locker(&d->windowLock);
    if (d->nativeEnabled && d->native) {
        const QString id = values.value(QStringLiteral("notificationId")).toString();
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
        for (QQuickWindow* window : std::as_const(d->windows)) {
            if (window->property("notificationId").toString() == id) {
                qCDebug(lcNotificationController)
                    << "Can't open same notification twice with notificationId:" << id;
                return nullptr;
            }
        }
    }
    if (d->windows.size() >= WindowLimit) {
        qCWarning(lcNotificationController)
            << "Too many open notifications, will not open" << notificationViewPath(kind);
        return nullptr;
    }

    QObject* object = getRegistry()->get<UILoader>()->openWindow(notificationViewPath(kind));
    auto* window = qobject_cast<QQuickWindow*>(object);
    if (!window) {
        qCWarning(lcNotificationController) << "Can't open notification because can't cast to quickWindow";
        if (object)
            object->deleteLater();
        return nullptr;
    }
    connect(window, &QObject::destroyed, this, [this, window] { onNotificationWinDestroyed(window); });
    connect(window, SIGNAL(closeNotification(QVariant)), this, SLOT(onCloseNotification(QVariant)));
    // A window the user drags is where the pointer finds it.
    const auto moved = [this, window] {
        if (d->places.contains(window))
            d->places.insert(window, window->geometry());
    };
    connect(window, &QWindow::xChanged, this, moved);
    connect(window, &QWindow::yChanged, this, moved);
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
        if (!window->setProperty(it.key().toLocal8Bit().constData(), it.value()))
            qCWarning(lcNotificationController)
                << "Property Write failed: " << it.key() << " / " << it.value();
    }
    // The slot after the farthest one taken: while a re-layout waits for the pointer the slots
    // taken need not be the first ones.
    int next = 0;
    for (QQuickWindow* shown : std::as_const(d->windows)) {
        if (shown != window && shown->visibility() != QWindow::Hidden)
            next = std::max(next, d->slotOf.value(shown, 0) + 1);
    }
    updateGeometry(window, std::max(next, d->relayoutHeld ? 0 : resetVisibleNotificationSize()));
}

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
        if (window->visibility() != QWindow::Hidden && d->places.value(window).contains(pointer))
            return true;
    }
    return std::any_of(d->vacated.cbegin(), d->vacated.cend(),
        [&pointer](const QRect& place) { return place.contains(pointer); });
}

void NotificationController::relayout()
{
    if (pointerOnNotifications()) {
        d->relayoutHeld = true;
        d->pointerWatch.start();
        return;
    }
    d->relayoutHeld = false;
    d->vacated.clear();
    d->pointerWatch.stop();
    updateGeometries();
}

bool NotificationController::relayoutHeld() const
{
    return d->relayoutHeld;
}

void NotificationController::updateGeometries()
{
    const int visible = resetVisibleNotificationSize();
    int k = 0;
    for (QQuickWindow* window : std::as_const(d->windows)) {
        if (window->visibility() == QWindow::Hidden)
            continue;
        updateGeometry(window, visible - 1 - k);
        ++k;
    }
}

int NotificationController::resetVisibleNotificationSize()
{
    return int(std::count_if(d->windows.cbegin(), d->windows.cend(),
        [](QQuickWindow* window) { return window->visibility() != QWindow::Hidden; }));
}

void NotificationController::onNotificationWinDestroyed(QQuickWindow* window)
{
    if (!window || !d->windows.removeOne(window))
        return;
    d->slotOf.remove(window);
    const QRect place = d->places.take(window);
    if (place.contains(QCursor::pos()) || d->relayoutHeld)
        d->vacated.append(place);
    relayout();
}

void NotificationController::closeNotificationById(const QString& id)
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
    if (d->native)
        d->native->closeAll();
    if (!d->windows.isEmpty()) {
        auto loader = getRegistry()->get<UILoader>();
        for (QQuickWindow* window : std::as_const(d->windows))
            loader->destroyWindow(window);
    }
    d->windows.clear();
    d->slotOf.clear();
    d->places.clear();
    d->vacated.clear();
    d->relayoutHeld = false;
    d->pointerWatch.stop();
    d->conferenceCallIds.clear();
}

void NotificationController::onCloseNotification(QVariant window)
{
    auto* quickWindow = qobject_cast<QQuickWindow*>(window.value<QObject*>());
    if (!quickWindow) {
        qCWarning(lcNotificationController) << "Can't process close signal. Item is not valid";
        return;
    }
    getRegistry()->get<UILoader>()->destroyWindow(quickWindow);
}

// --- content by event ------------------------------------------------------------------------

void NotificationController::playTone()
{
    if (d->messagetoneEnabled && d->audio)
        d->audio->playNotificationSound();
}

void NotificationController::alertMainWindow()
{
    if (QWindow* main = getRegistry()->get<UILoader>()->mainWindow())
        main->alert(0);
}

bool NotificationController::mainWindowShown() const
{
    if (d->mainForm->mainFormActive())
        return true;
    const QWindow* main = getRegistry()->get<UILoader>()->mainWindow();
    return main && main->isExposed() && main->visibility() != QWindow::Minimized
        && main->visibility() != QWindow::Hidden;
}

bool NotificationController::groupCallSuppressed() const
{
    return d->notificationsSuppressedGroup && account()->calls()->hasGroupCall();
}

bool NotificationController::screenShareSuppressed() const
{
    return d->notificationsSuppressedScreenshare && d->mediaStreams && d->mediaStreams->screenPreview();
}

bool NotificationController::notificationsSuppressed() const
{
    return groupCallSuppressed() || screenShareSuppressed();
}

void NotificationController::onNewChatMessage(ChatMessagePtr msg, bool isActive)
{
    playTone();
    if (!d->messagesEnabled || !msg)
        return;
    if (groupCallSuppressed())
        return;
    if (isActive || screenShareSuppressed())
        return;
    alertMainWindow();
    open(msg->isGroupMessage() ? NotificationKind::GroupChat : NotificationKind::SingleChat,
        { { QStringLiteral("messageProxy"), QVariant::fromValue(data::ChatMessageQmlProxy(msg)) },
            { QStringLiteral("notificationId"), msg->eventId() } });
}

void NotificationController::onNewChatMessages(int messages, int chats)
{
    // The summary calls the user into the client; while its window is in front or on the screen,
    // the unread counts there say the same.
    if (!d->messagesEnabled || mainWindowShown())
        return;
    alertMainWindow();
    QObject* window = open(NotificationKind::Generic,
        { { QStringLiteral("title"), tr("New chat messages") }, { QStringLiteral("closeTimeout"), 10000 },
            { QStringLiteral("body"),
                //: %1 is the number of chats with its noun, as "3 chats"
                tr("You have %n new message(s) in %1", "", messages).arg(tr("%n chat(s)", "", chats)) },
            { QStringLiteral("buttonIcon"), QStringLiteral("chat_bubble_outline") },
            { QStringLiteral("notificationId"), QStringLiteral("newChatMessagesNotification") } });
    if (window) {
        connect(window, SIGNAL(clickedOnNotification()), this, SLOT(onShowUnreadMessages()));
        connect(window, SIGNAL(clickedOnButton()), this, SLOT(onShowUnreadMessages()));
    }
}

void NotificationController::onShowUnreadMessages()
{
    auto registry = getRegistry();
    registry->get<SystemTrayController>()->openMainLayout();
    auto roster = registry->get<RosterController>();
    roster->rosterProxyModel()->setFilter(QString());
    roster->setSelectedPredicate(QStringLiteral("messages:unread"));
    closeNotificationById(QStringLiteral("newChatMessagesNotification"));
}

void NotificationController::onOpenConversation(const QString& target)
{
    getRegistry()->get<ChatController>()->openConversation(target, -1);
}

void NotificationController::onNewPhonecall(PhonecallPtr phonecall)
{
    if (callNotificationType() == CallNotificationType::Off || !phonecall)
        return;
    if (phonecall->state() == data::call::Phonecall::Busy
        && callNotificationType() == CallNotificationType::DuringRingingOnly)
        return;
    // A call that is not ringing shows in the main window; while the user is there, a window of
    // its own would only cover it.
    if (phonecall->state() != data::call::Phonecall::Ringing && d->mainForm->mainFormActive())
        return;
    for (QQuickWindow* window : std::as_const(d->windows)) {
        if (data::call::Phonecall* shown = phonecallOf(window); shown && shown->id() == phonecall->id())
            return;
    }
    if (d->native) {
        const qint64 callId = phonecall->id();
        if (!d->native
                 ->find([callId](const NativeNotifier::Shown& shown) {
                     const PhonecallPtr call = phonecallOf(shown);
                     return call && call->id() == callId;
                 })
                 .isEmpty())
            return;
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithBraces);
    connect(phonecall.data(), &QObject::destroyed, this, [this, id] { closeNotificationById(id); });
    QWeakPointer<data::call::Phonecall> weak = phonecall;
    connect(phonecall.data(), &data::call::Phonecall::stateChanged, this,
        [this, weak, id, ringing = phonecall->state() == data::call::Phonecall::Ringing]() mutable {
            const PhonecallPtr call = weak.toStrongRef();
            if (!call || call->state() == data::call::Phonecall::Ringing)
                return;
            if (callNotificationType() == CallNotificationType::DuringRingingOnly) {
                closeNotificationById(id);
                return;
            }
            // The desktop's notification was made for a ringing call: answered, it is an active
            // call, which is not accepted any more.
            if (!std::exchange(ringing, false) || !d->native)
                return;
            const QList<quint32> shown = d->native->find([&id](const NativeNotifier::Shown& notification) {
                return notification.notificationId == id;
            });
            for (const quint32 nativeId : shown)
                d->native->update(nativeId, d->native->shown(nativeId).values, messagesCloseTimeout());
        });
    NotificationKind kind = NotificationKind::Call;
    if (phonecall->isDoorbellCall()) {
        if (auto participant = phonecall->participant())
            getRegistry()->get<PhonecallListController>()->setSelectedDoorbell(participant->name());
        kind = NotificationKind::Doorbell;
    }
    open(kind,
        { { QStringLiteral("phonecallProxy"), QVariant::fromValue(data::call::PhonecallQmlProxy(phonecall)) },
            { QStringLiteral("notificationId"), id } });
}

void NotificationController::onNewConferenceCall()
{
    const auto isConference = [](const NativeNotifier::Shown& shown) {
        return shown.kind == NotificationKind::ConferenceCall;
    };
    const bool conferenceShown
        = std::any_of(d->windows.cbegin(), d->windows.cend(),
              [](QQuickWindow* window) {
                  return window->objectName() == QLatin1String("ConferenceCallNotification");
              })
        || (d->native && !d->native->find(isConference).isEmpty());
    // The call list announces a conference again whenever its calls change: the calls of the one
    // shown are kept for their announcement when it ends.
    if (!conferenceShown)
        d->conferenceCallIds.clear();
    if (callNotificationType() != CallNotificationType::Always)
        return;
    const auto joined = [this](qint64 callId) {
        if (!d->conferenceCallIds.contains(callId))
            d->conferenceCallIds.append(callId);
    };
    auto loader = getRegistry()->get<UILoader>();
    for (QQuickWindow* window : std::as_const(d->windows)) {
        if (data::call::Phonecall* call = phonecallOf(window); call && call->inConference()) {
            joined(call->id());
            loader->destroyWindow(window);
        }
    }
    if (d->native) {
        // The desktop's notifications of the calls that joined go the same way.
        const QList<quint32> shown = d->native->find([](const NativeNotifier::Shown& shown) {
            const PhonecallPtr call = phonecallOf(shown);
            return call && call->inConference();
        });
        for (const quint32 nativeId : shown) {
            joined(phonecallOf(d->native->shown(nativeId))->id());
            d->native->closeOne(nativeId);
        }
    }
    if (conferenceShown)
        return;
    open(NotificationKind::ConferenceCall, {});
    relayout();
}

void NotificationController::onConferenceClosed()
{
    for (auto it = d->conferenceCallIds.begin(); it != d->conferenceCallIds.end();) {
        if (PhonecallPtr call = account()->calls()->findPhonecall(*it)) {
            onNewPhonecall(call);
            ++it;
        } else {
            it = d->conferenceCallIds.erase(it);
        }
    }
}

void NotificationController::onJournalEntryAdded(JournalEntryPtr entry, bool newEntry)
{
    if (!entry)
        return;
    using Type = data::JournalEntry::JournalType;
    const bool outbound = entry->type() == Type::Outbound || entry->type() == Type::OutboundFailed
        || entry->type() == Type::OutboundRedirected;
    if (newEntry && outbound
        && entry->resultDetailsValue() == data::JournalEntry::ResultDetails::NoAnswerDisabledDevices) {
        Q_EMIT d->toasts->warning(lcNotificationController(),
            tr("Could not call %1 because all devices of this user are disabled").arg(entry->displayName()),
            QStringLiteral("disabledDevices"), 10000);
        return;
    }
    const MissedCallNotificationType type = missedCallNotificationType();
    if (type == MissedCallNotificationType::Off)
        return;
    if (groupCallSuppressed() || screenShareSuppressed())
        return;
    if (entry->isTeamJournalEntry()) {
        if (type == MissedCallNotificationType::DirectCallsOnly || !newEntry)
            return;
    } else if (type == MissedCallNotificationType::TeamCallsOnly || !newEntry) {
        return;
    }
    if (entry->isFax()) {
        // A received fax is no missed call, and the user wants to be told of it all the same: the
        // same switch and filters as a missed call, a view of its own, never merged. A fax call
        // that was not received announces nothing.
        if (entry->inbound() && entry->type() == Type::Inbound)
            open(NotificationKind::FaxReceived,
                { { QStringLiteral("journalEntryProxy"),
                      QVariant::fromValue(data::JournalEntryQmlProxy(entry)) },
                    { QStringLiteral("notificationId"), entry->name() } });
        return;
    }
    if (entry->type() != Type::InboundFailed && !entry->voicemailEntry())
        return;

    bool merged = false;
    for (QQuickWindow* window : std::as_const(d->windows)) {
        if (!window->objectName().startsWith(QLatin1String("missedCallNotification"))
            || !sameCaller(journalEntryOf(window), entry))
            continue;
        window->setProperty("count", window->property("count").toInt() + 1);
        window->setProperty("journalEntryProxy", QVariant::fromValue(data::JournalEntryQmlProxy(entry)));
        merged = true;
    }
    if (d->native) {
        const QList<quint32> shown = d->native->find([&entry](const NativeNotifier::Shown& shown) {
            return shown.kind == NotificationKind::MissedCall
                && sameCaller(journalEntryOf(shown.values.value(QStringLiteral("journalEntryProxy"))), entry);
        });
        for (const quint32 nativeId : shown) {
            QVariantMap values = d->native->shown(nativeId).values;
            values.insert(QStringLiteral("count"), values.value(QStringLiteral("count"), 1).toInt() + 1);
            values.insert(
                QStringLiteral("journalEntryProxy"), QVariant::fromValue(data::JournalEntryQmlProxy(entry)));
            merged = d->native->update(nativeId, values, messagesCloseTimeout()) || merged;
        }
    }
    if (merged)
        return;
    open(NotificationKind::MissedCall,
        { { QStringLiteral("journalEntryProxy"), QVariant::fromValue(data::JournalEntryQmlProxy(entry)) },
            { QStringLiteral("notificationId"), entry->name() } });
}

void NotificationController::onNewPickupEntry(QSharedPointer<data::pickup::PickupEntry> entry)
{
    if (!d->pickupNotificationEnabled || !entry)
        return;
    if (groupCallSuppressed() || screenShareSuppressed())
        return;
    const QString id = entry->eventId();
    connect(entry.data(), &QObject::destroyed, this, [this, id] { closeNotificationById(id); });
    open(NotificationKind::Pickup,
        { { QStringLiteral("pickupEntryProxy"),
              QVariant::fromValue(data::pickup::PickupEntryQmlProxy(entry)) },
            { QStringLiteral("notificationId"), id } });
}

void NotificationController::onCallbackRequested(RosterUserPtr user)
{
    if (!user)
        return;
    const QString name = user->name();
    d->contacts->addSub({ service::ContactService::CallbackWatch, name });
    disconnect(user.data(), &data::RosterUser::phoneStateChanged, this, nullptr);
    connect(user.data(), &data::RosterUser::phoneStateChanged, this,
        [this, name] { onCallbackPhoneStateChanged(name); });
    Q_EMIT d->toasts->info(
        lcNotificationController(), tr("Callback scheduled"), QStringLiteral("doCallback"), 5000);
}

void NotificationController::onCallbackPhoneStateChanged(const QString& name)
{
    auto user = account()->roster()->findItem(name).dynamicCast<data::RosterUser>();
    if (!user)
        return;
    const auto state = user->phoneState();
    if (!state || state->type() != data::PhoneState::Available)
        return;
    // Only this colleague's watch ends: a callback pending for another one still fires.
    d->contacts->removeSub({ service::ContactService::CallbackWatch, name });
    disconnect(user.data(), &data::RosterUser::phoneStateChanged, this, nullptr);
    open(NotificationKind::Callback,
        { { QStringLiteral("entryProxy"), QVariant::fromValue(data::ContactQmlProxy(user)) } });
}

void NotificationController::onDialRequested(QSharedPointer<data::RosterItem> item)
{
    if (item && item->isGroup())
        closeNotificationById(QStringLiteral("%1/call").arg(item->name()));
}

void NotificationController::onGroupCallStarted(const QString& initiator)
{
    if (!d->groupCallNotificationEnabled)
        return;
    const QString initiatorName = data::NameUtils::contactNameToName(initiator);
    if (initiatorName == account()->name())
        return;
    data::roster::RosterList* roster = account()->roster();
    auto group
        = roster->findItem(data::NameUtils::participantToGroupName(initiator)).dynamicCast<data::Group>();
    if (!group || group->muted())
        return;
    const QString id = QStringLiteral("%1/call").arg(group->name());
    QWeakPointer<data::Group> weak = group;
    connect(group.data(), &data::RosterItem::isHiddenChanged, this, [this, weak, id] {
        if (auto g = weak.toStrongRef(); g && g->isHidden())
            closeNotificationById(id);
    });
    if (data::DevicePtr device = account()->devices()->selectedDevice()) {
        const QString contactId = group->id();
        connect(device.data(), &data::Device::doDial, group.data(),
            [this, id, contactId, roster](QString number) {
                auto item = roster->findItemByExtension(number);
                if (item && item->id() == contactId)
                    closeNotificationById(id);
            });
    }
    playTone();
    const QString participant = roster->findItemOrDefault(initiatorName, tr("Someone"))->fullName();
    open(NotificationKind::GroupCall,
        { { QStringLiteral("notificationId"), id }, { QStringLiteral("participant"), participant },
            { QStringLiteral("entryProxy"), QVariant::fromValue(data::ContactQmlProxy(group)) } });
}

void NotificationController::onGroupCallEnded(const QString& groupName)
{
    closeNotificationById(QStringLiteral("%1/call").arg(groupName));
}

void NotificationController::onWhatsappMessages(QList<WhatsappEntryPtr> entries)
{
    for (const WhatsappEntryPtr& entry : std::as_const(entries))
        onWhatsappMessage(entry);
}

void NotificationController::onWhatsappMessage(WhatsappEntryPtr entry)
{
    if (!entry)
        return;
    if (const data::WhatsappEntryPtr selected = d->whatsapp->selectedEntry(); selected
        && d->whatsapp->whatsappDetailsActive() && selected->number() == entry->number()
        && d->whatsapp->autoScroll())
        return;
    if (entry->displayName().isEmpty() || !d->whatsappNotificationEnabled)
        return;
    if (groupCallSuppressed() || screenShareSuppressed())
        return;
    if (data::NameUtils::contactNameToName(entry->source()) == account()->name())
        return;
    alertMainWindow();
    playTone();
    open(NotificationKind::Whatsapp,
        { { QStringLiteral("whatsappEntryProxy"), QVariant::fromValue(data::WhatsappEntryQmlProxy(entry)) },
            { QStringLiteral("notificationId"), entry->name() } });
}

void NotificationController::onNewPdfFaxJob(PDFFaxJobPtr job)
{
    if (!job || d->mainForm->mainFormActive())
        return;
    open(NotificationKind::PdfJob,
        { { QStringLiteral("pdfFaxJob"), QVariant::fromValue<QObject*>(job.data()) },
            { QStringLiteral("notificationId"), job->jobId() } });
}

bool NotificationController::openLink(const QString& link)
{
    return d->mainForm->openMessageLink(link);
}

bool NotificationController::checkSelectedDevice(const QString& tag)
{
    if (account()->devices()->selectedDevice())
        return true;
    d->mainForm->showMainForm();
    Q_EMIT d->toasts->warning(lcNotificationController(), tr("Dial failed, no device is selected"), tag);
    return false;
}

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
    service::SettingsStore* s = d->settings.data();
    d->messagesDuration = s->getValue(keys::notificationsMessagesDuration, 10).toInt();
    d->messagesEnabled = s->getValueAsBool(keys::notificationsMessagesEnabled, true);
    d->callNotificationIndex = s->getValue(keys::notificationsCallNotificationType, 0).toInt();
    d->missedCallNotificationIndex = s->getValue(keys::notificationsMissedCallNotificationType, 0).toInt();
    d->pickupNotificationEnabled = s->getValueAsBool(keys::notificationsPickupNotificationEnabled, true);
    d->groupCallNotificationEnabled
        = s->getValueAsBool(keys::notificationsGroupCallNotificationEnabled, true);
    d->notificationsSuppressedGroup
        = s->getValueAsBool(keys::notificationsNotificationsSuppressedGroup, true);
    d->notificationsSuppressedScreenshare
        = s->getValueAsBool(keys::notificationsNotificationsSuppressedScreenshare, true);
    d->whatsappNotificationEnabled = s->getValueAsBool(keys::notificationsWhatsappNotificationEnabled, true);
    Q_EMIT configurationChanged();

    if (!d->nativeService)
        setNativeService(platform::createNotifications());
    setNativeAvailable(d->nativeService->isAvailable());
    d->nativeEnabled = d->nativeAvailable && storedNativeEnabled();
    Q_EMIT nativeEnabledChanged();

    d->messagetoneEnabled = s->getValueAsBool(keys::notificationsMessagetonesEnabled, true);
    Q_EMIT messagetoneEnabledChanged();

    checkEnabledState();
}

bool NotificationController::storedNativeEnabled() const
{
    const auto& option = service::options::useCustomNotificationsAsDefault;
    const bool customAsDefault = d->settings->isSet(QString(option.name), QString(), QString(option.envName));
    // On X11 the client's own windows are placed where the user expects them; there the desktop's
    // notifications are a choice, not the default.
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    return d->settings->getValueAsBool(keys::notificationsNativeEnabled, !customAsDefault && !x11);
}

void NotificationController::onNativeAvailabilityChanged()
{
    // Before the store is ready its start decides.
    if (int(account()->storeState()) != StoreReady || !d->nativeService)
        return;
    const bool available = d->nativeService->isAvailable();
    if (available == d->nativeAvailable)
        return;
    setNativeAvailable(available);
    // A service that came is offered and used as the user chose (the stored choice is kept while
    // there is none); without one the client's own windows show.
    const bool enabled = available && storedNativeEnabled();
    if (enabled == d->nativeEnabled)
        return;
    qCInfo(lcNotificationController) << (enabled ? "Notifications go to the desktop's service now"
                                                 : "Notifications show in the client's windows now");
    d->nativeEnabled = enabled;
    activate();
    Q_EMIT nativeEnabledChanged();
}

void NotificationController::checkEnabledState()
{
    // Either way the events stay wired: with native notifications on, the same rules decide and
    // open() hands what would be a window to the desktop's service. Activating closes what is open.
    activate();
}

void NotificationController::setNativeService(std::unique_ptr<platform::Notifications> service)
{
    d->native.reset();
    d->nativeService = std::move(service);
    if (d->nativeService) {
        connect(d->nativeService.get(), &platform::Notifications::availabilityChanged, this,
            &NotificationController::onNativeAvailabilityChanged);
        d->native = std::make_unique<NativeNotifier>(d->nativeService.get(),
            [this](NotificationKind kind, const QString& key, const QVariantMap& values) {
                onNativeAction(kind, key, values);
            });
    }
}

int NotificationController::nativeCount() const
{
    return d->native ? d->native->count() : 0;
}

void NotificationController::onNativeAction(
    NotificationKind kind, const QString& key, const QVariantMap& values)
{
    service::Registry* registry = getRegistry();
    const bool click = key == QLatin1String("default");
    if (kind == NotificationKind::Call || kind == NotificationKind::Doorbell) {
        const PhonecallPtr call
            = values.value(QStringLiteral("phonecallProxy")).value<data::call::PhonecallQmlProxy>().call();
        using service::CallControlService;
        if (key == QLatin1String("accept") && call)
            registry->get<CallControlService>()->press(CallControlService::Press::NotificationAccept, call);
        else if (key == QLatin1String("hangup") && call)
            registry->get<CallControlService>()->press(CallControlService::Press::NotificationHangup, call);
        else if (click)
            d->mainForm->openCurrentCall();
    } else if (kind == NotificationKind::MissedCall) {
        const auto entry
            = values.value(QStringLiteral("journalEntryProxy")).value<data::JournalEntryQmlProxy>().shared();
        if (!entry)
            return;
        auto journal = registry->get<JournalController>();
        if (key == QLatin1String("callback")) {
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
        if (const data::JournalEntryPtr selected = journal->selectedEntry();
            key == QLatin1String("open") && selected && selected->name() == entry->name())
            Q_EMIT selected->doDownloadFax();
    } else if (kind == NotificationKind::SingleChat
        || kind == NotificationKind::GroupChat) {
        auto* message
            = values.value(QStringLiteral("messageProxy")).value<data::ChatMessageQmlProxy>().item();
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
        if (auto* target = entry ? entry->targetQmlProxy().item() : nullptr)
            target->doPickupCall();
    } else if (kind == NotificationKind::Callback) {
        auto* user = qobject_cast<data::RosterItem*>(
            values.value(QStringLiteral("entryProxy")).value<data::ContactQmlProxy>().item());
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
            d->whatsapp->selectEntry(entry->name());
            d->mainForm->openWhatsappDetails();
        }
    } else if (kind == NotificationKind::PdfJob) {
        d->mainForm->showMainForm();
    } else if (kind == NotificationKind::ConferenceCall) {
        registry->get<service::CallControlService>()->press(
            service::CallControlService::Press::NotificationEndConference);
    }
}

namespace {

template<typename T, typename Write>
bool change(T& member, const T& value, Write write)
{
    if (member == value)
        return false;
    member = value;
    write();
    return true;
}

} // namespace

#define QV_BOOL_SETTER(Setter, member, key, signal)                                                          \
    void NotificationController::Setter(bool value)                                                          \
    {                                                                                                        \
        if (change(d->member, value, [&] { d->settings->setBool(key, value); }))                             \
            Q_EMIT signal();                                                                                 \
    }

QV_BOOL_SETTER(setMessagesEnabled, messagesEnabled, keys::notificationsMessagesEnabled, configurationChanged)
QV_BOOL_SETTER(setPickupNotificationEnabled, pickupNotificationEnabled,
    keys::notificationsPickupNotificationEnabled, configurationChanged)
QV_BOOL_SETTER(setMessagetoneEnabled, messagetoneEnabled, keys::notificationsMessagetonesEnabled,
    messagetoneEnabledChanged)
QV_BOOL_SETTER(setGroupCallNotificationEnabled, groupCallNotificationEnabled,
    keys::notificationsGroupCallNotificationEnabled, configurationChanged)
QV_BOOL_SETTER(setNotificationsSuppressedGroup, notificationsSuppressedGroup,
    keys::notificationsNotificationsSuppressedGroup, notificationsSuppressedGroupChanged)
QV_BOOL_SETTER(setNotificationsSuppressedScreenshare, notificationsSuppressedScreenshare,
    keys::notificationsNotificationsSuppressedScreenshare, notificationsSuppressedScreenshareChanged)
QV_BOOL_SETTER(setWhatsappNotificationEnabled, whatsappNotificationEnabled,
    keys::notificationsWhatsappNotificationEnabled, whatsappNotificationEnabledChanged)

#undef QV_BOOL_SETTER

void NotificationController::setCallNotificationIndex(const int& value)
{
    if (change(d->callNotificationIndex, value,
            [&] { d->settings->setInt(keys::notificationsCallNotificationType, value); }))
        Q_EMIT configurationChanged();
}

void NotificationController::setMissedCallNotificationIndex(const int& value)
{
    if (change(d->missedCallNotificationIndex, value,
            [&] { d->settings->setInt(keys::notificationsMissedCallNotificationType, value); }))
        Q_EMIT configurationChanged();
}

void NotificationController::setMessagesDuration(int value)
{
    if (change(d->messagesDuration, value,
            [&] { d->settings->setInt(keys::notificationsMessagesDuration, value); }))
        Q_EMIT configurationChanged();
}

void NotificationController::setNativeAvailable(bool value)
{
    if (d->nativeAvailable == value)
        return;
    d->nativeAvailable = value;
    Q_EMIT nativeAvailableChanged();
}

void NotificationController::setNativeEnabled(bool value)
{
    if (d->nativeEnabled == value || !d->nativeAvailable)
        return;
    d->nativeEnabled = value;
    // Closes what the other way showed; the events now go the chosen way.
    activate();
    d->settings->setBool(keys::notificationsNativeEnabled, value);
    Q_EMIT nativeEnabledChanged();
}

bool NotificationController::messagesEnabled() const
{
    return d->messagesEnabled;
}
int NotificationController::callNotificationIndex() const
{
    return d->callNotificationIndex;
}
NotificationController::CallNotificationType NotificationController::callNotificationType() const
{
    return CallNotificationType(d->callNotificationIndex);
}
int NotificationController::missedCallNotificationIndex() const
{
    return d->missedCallNotificationIndex;
}
NotificationController::MissedCallNotificationType NotificationController::missedCallNotificationType() const
{
    return MissedCallNotificationType(d->missedCallNotificationIndex);
}
bool NotificationController::pickupNotificationEnabled() const
{
    return d->pickupNotificationEnabled;
}
int NotificationController::messagesDuration() const
{
    return d->messagesDuration;
}
int NotificationController::messagesCloseTimeout() const
{
    return closeTimeoutMs(d->messagesDuration);
}
bool NotificationController::nativeAvailable() const
{
    return d->nativeAvailable;
}
bool NotificationController::nativeEnabled() const
{
    return d->nativeEnabled;
}
bool NotificationController::messagetoneEnabled() const
{
    return d->messagetoneEnabled;
}
bool NotificationController::groupCallNotificationEnabled() const
{
    return d->groupCallNotificationEnabled;
}
bool NotificationController::notificationsSuppressedGroup() const
{
    return d->notificationsSuppressedGroup;
}
bool NotificationController::notificationsSuppressedScreenshare() const
{
    return d->notificationsSuppressedScreenshare;
}
bool NotificationController::whatsappNotificationEnabled() const
{
    return d->whatsappNotificationEnabled;
}

} // namespace ui
