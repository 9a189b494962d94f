#pragma once

#include "service/notification/NotificationKind.h"
#include "service/notification/NotificationPresenter.h"
#include "service/notification/NotificationService.h"
#include "service/notification/NotificationViewState.h"
#include "ui/controller/AbstractController.h"

#include <QRect>
#include <QRegularExpression>
#include <QVariantMap>

#include <memory>

class QQuickWindow;
class QScreen;

namespace platform {
class Notifications;
}

namespace ui {

class NotificationControllerPrivate;

// The client's own notification windows: small frameless windows of fixed size stacked from the
// bottom-right corner of the primary screen, one per notification the notification service
// decides on; the notification settings of the views (kept by the service). With native
// notifications chosen the desktop's notification service shows them instead (NativeNotifier),
// and what the user does with one there is done here as the view's buttons do it.
class NotificationController : public ui::AbstractController,
                               public service::NotificationPresenter,
                               public service::NotificationViewState
{
    Q_OBJECT
    Q_PROPERTY(bool messagesEnabled READ messagesEnabled WRITE setMessagesEnabled NOTIFY configurationChanged)
    Q_PROPERTY(int callNotificationIndex READ callNotificationIndex WRITE setCallNotificationIndex NOTIFY
            configurationChanged)
    Q_PROPERTY(int missedCallNotificationIndex READ missedCallNotificationIndex WRITE
            setMissedCallNotificationIndex NOTIFY configurationChanged)
    Q_PROPERTY(bool pickupNotificationEnabled READ pickupNotificationEnabled WRITE
            setPickupNotificationEnabled NOTIFY configurationChanged)
    Q_PROPERTY(
        int messagesDuration READ messagesDuration WRITE setMessagesDuration NOTIFY configurationChanged)
    // The close timeout of message windows in milliseconds, bounded (see maxMessagesDurationSeconds).
    Q_PROPERTY(int messagesCloseTimeout READ messagesCloseTimeout NOTIFY configurationChanged)
    Q_PROPERTY(int notificationHeight READ notificationHeight CONSTANT)
    Q_PROPERTY(int notificationWidth READ notificationWidth CONSTANT)
    Q_PROPERTY(int idleWindowFlags READ idleWindowFlags CONSTANT)
    Q_PROPERTY(int activeWindowFlags READ activeWindowFlags CONSTANT)
    Q_PROPERTY(bool nativeAvailable READ nativeAvailable NOTIFY nativeAvailableChanged)
    Q_PROPERTY(bool nativeEnabled READ nativeEnabled WRITE setNativeEnabled NOTIFY nativeEnabledChanged)
    Q_PROPERTY(bool messagetoneEnabled READ messagetoneEnabled WRITE setMessagetoneEnabled NOTIFY
            messagetoneEnabledChanged)
    Q_PROPERTY(bool groupCallNotificationEnabled READ groupCallNotificationEnabled WRITE
            setGroupCallNotificationEnabled NOTIFY configurationChanged)
    Q_PROPERTY(bool notificationsSuppressedGroup READ notificationsSuppressedGroup WRITE
            setNotificationsSuppressedGroup NOTIFY notificationsSuppressedGroupChanged)
    Q_PROPERTY(bool notificationsSuppressedScreenshare READ notificationsSuppressedScreenshare WRITE
            setNotificationsSuppressedScreenshare NOTIFY notificationsSuppressedScreenshareChanged)
    Q_PROPERTY(bool whatsappNotificationEnabled READ whatsappNotificationEnabled WRITE
            setWhatsappNotificationEnabled NOTIFY whatsappNotificationEnabledChanged)

    // What the duration field lets the user type: a whole number of seconds from 1, at most
    // nine digits.
    Q_PROPERTY(QRegularExpression durationPattern READ durationPattern CONSTANT FINAL)
    // The client runs on Linux, where the native notifications are the desktop's.
    Q_PROPERTY(bool onLinux READ onLinux CONSTANT FINAL)

public:
    using CallNotificationType = service::NotificationService::CallNotificationType;
    using MissedCallNotificationType = service::NotificationService::MissedCallNotificationType;

    static constexpr int NotificationWidth = 390;
    static constexpr int NotificationHeight = 270;
    static constexpr int SlotWidth = NotificationWidth + 5;
    static constexpr int SlotHeight = NotificationHeight + 5;
    static constexpr int WindowLimit = 11;
    // How often a held re-layout looks whether the pointer has left the notifications.
    static constexpr int PointerWatchMs = 200;
    // A window that shows: frameless, above the others, never taking the focus (on X11 a tool
    // tip's window, which no window manager moves or raises).
    static constexpr int IdleWindowFlags
        = Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
    // A window the user types into (a chat reply): a dialog that takes the keyboard.
    static constexpr int ActiveWindowFlags = Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    // A message window stays at most a day, whatever the stored duration says.
    static constexpr qint64 maxMessagesDurationSeconds = 24 * 60 * 60;

    explicit NotificationController(QObject* parent = nullptr);
    ~NotificationController() override;

    void configure() override;
    void initController() override;

    // Opens the view of a kind with values written into it as properties and places it; the
    // window, or null when nothing was opened.
    QObject* open(service::NotificationKind kind, QVariantMap values);
    // The view of a kind, relative to the views' root.
    static QString viewPath(service::NotificationKind kind);

    // The windows as the notification service's presenter.
    bool present(service::NotificationKind kind, const QVariantMap& values) override;
    bool represent(const QString& id, const QVariantMap& values) override;
    void withdraw(const QString& id) override;
    void withdrawAll() override;

    // What the notification service asks of the views.
    bool mainFormActive() const override;
    bool mainWindowShown() const override;
    bool screenShared() const override;
    bool whatsappConversationFollowed(const QString& number) const override;
    void setProperties(QQuickWindow* window, const QVariantMap& values);
    void updateGeometry(QObject* window, int index);
    void updateGeometries();
    // Re-lays out the windows once the pointer is on none of them (nor where one just went), so
    // that nothing moves under it; at once when it is elsewhere.
    void relayout();
    // Whether a re-layout waits for the pointer to leave.
    bool relayoutHeld() const;
    void onNotificationWinDestroyed(QQuickWindow* window);

    // The windows opened and not yet destroyed, oldest first.
    QList<QQuickWindow*> openWindows() const;
    int rows() const;
    int columns() const;
    // Slot index on the grid of an available area: the window's top-left corner.
    static QPoint slotPosition(const QRect& available, int rows, int index);
    // The close timeout for a duration in seconds: at least a second, at most a day, in ms.
    static int closeTimeoutMs(qint64 seconds);

    bool notificationsSuppressed() const;

    bool messagesEnabled() const;
    void setMessagesEnabled(bool value);
    int callNotificationIndex() const;
    void setCallNotificationIndex(const int& value);
    CallNotificationType callNotificationType() const;
    int missedCallNotificationIndex() const;
    void setMissedCallNotificationIndex(const int& value);
    MissedCallNotificationType missedCallNotificationType() const;
    bool pickupNotificationEnabled() const;
    void setPickupNotificationEnabled(bool value);
    int messagesDuration() const;
    void setMessagesDuration(int value);
    int messagesCloseTimeout() const;
    int notificationHeight() const { return NotificationHeight; }
    int notificationWidth() const { return NotificationWidth; }
    int idleWindowFlags() const { return IdleWindowFlags; }
    int activeWindowFlags() const { return ActiveWindowFlags; }
    bool nativeAvailable() const;
    QRegularExpression durationPattern() const
    {
        return QRegularExpression(QStringLiteral("^[1-9]\\d{0,8}$"));
    }
    bool onLinux() const;
    void setNativeAvailable(bool value);
    bool nativeEnabled() const;
    void setNativeEnabled(bool value);
    bool messagetoneEnabled() const;
    void setMessagetoneEnabled(bool value);
    bool groupCallNotificationEnabled() const;
    void setGroupCallNotificationEnabled(bool value);
    bool notificationsSuppressedGroup() const;
    void setNotificationsSuppressedGroup(bool value);
    bool notificationsSuppressedScreenshare() const;
    void setNotificationsSuppressedScreenshare(bool value);
    bool whatsappNotificationEnabled() const;
    void setWhatsappNotificationEnabled(bool value);
    void checkEnabledState();

    // The desktop's notification service for native notifications; by default the platform's,
    // made when the store is ready. A test gives its own before that. Its coming and going is
    // followed while the client runs.
    void setNativeService(std::unique_ptr<platform::Notifications> service);
    // How many native notifications are shown.
    int nativeCount() const;

    // Opens a link of a message: http, https and mailto on the desktop, tel on the dial pad;
    // false, and nothing opened, for any other scheme.
    Q_INVOKABLE bool openLink(const QString& link);
    // Dials the number with the selected device; without one, shows the main window and a
    // warning toast tagged with tag, and returns false.
    Q_INVOKABLE bool dialWithSelectedDevice(const QString& number, const QString& tag);
    // Whether a device is selected to dial with; without one, shows the main window and a warning
    // toast tagged with tag.
    Q_INVOKABLE bool checkSelectedDevice(const QString& tag);

Q_SIGNALS:
    void configurationChanged();
    void nativeEnabledChanged();
    void messagetoneEnabledChanged();
    void nativeAvailableChanged();
    void notificationsSuppressedGroupChanged();
    void notificationsSuppressedScreenshareChanged();
    void whatsappNotificationEnabledChanged();

public Q_SLOTS:
    void onPrimaryScreenGeometryChanged(QRect availableGeometry);
    void closeNotificationById(const QString& id);
    void closeAllNotifications();
    void onCloseNotification(QVariant window);
    int resetVisibleNotificationSize();
    void onStoreReady();
    void onShowUnreadMessages();
    void onOpenConversation(const QString& target);

private:
    void onNativeAction(service::NotificationKind kind, const QString& key, const QVariantMap& values);
    // The user's stored choice of native notifications, or the default where there is none.
    bool storedNativeEnabled() const;
    // The desktop's service came or went: offered and used as chosen, or the own windows again.
    void onNativeAvailabilityChanged();
    // The presenter of the chosen way: the desktop's notifications or the windows.
    void choosePresenter();
    void playTone();
    void alertMainWindow();
    bool pointerOnNotifications() const;
    QScreen* screen() const;

    std::unique_ptr<NotificationControllerPrivate> d;
};

} // namespace ui
