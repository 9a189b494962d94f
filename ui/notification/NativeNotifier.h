#pragma once

#include "platform/Notifications.h"
#include "service/notification/NotificationKind.h"
#include "service/notification/NotificationPresenter.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QVariantMap>

#include <functional>

namespace ui {

// The notifications of the client's views shown by the desktop's notification service: what a
// view would show becomes a summary, a plain-text body and the view's main actions as buttons;
// an action the user invokes there does what the view's button does. Notifications are known by
// the same ids as the windows, so that the rules that close a window close them too. As the
// notification service's presenter it shows what the service decides.
class NativeNotifier : public QObject, public service::NotificationPresenter
{
    Q_OBJECT

public:
    using NotificationKind = service::NotificationKind;

    // What an invoked action does, by the notification's kind and the action's key, with the values
    // the view was opened with.
    using ActionHandler
        = std::function<void(NotificationKind kind, const QString& key, const QVariantMap& values)>;

    NativeNotifier(platform::Notifications* service, ActionHandler handler, QObject* parent = nullptr);
    ~NativeNotifier() override;

    struct Shown
    {
        NotificationKind kind = NotificationKind::Generic;
        QString notificationId;
        QVariantMap values;
    };
    using Match = std::function<bool(const Shown& shown)>;

    // Shows the view's content; false when the service showed nothing.
    bool show(NotificationKind kind, const QVariantMap& values, int messageTimeoutMs);
    bool isShown(const QString& notificationId) const;
    // The notifications shown for which match holds, by their ids, and what they were shown with.
    QList<quint32> find(const Match& match) const;
    Shown shown(quint32 id) const { return m_shown.value(id); }
    // Shows a notification anew with changed values (a merged missed call); false when it is not
    // shown or the service cannot replace it.
    bool update(quint32 id, const QVariantMap& values, int messageTimeoutMs);
    void close(const QString& notificationId);
    void closeOne(quint32 id);
    void closeAll();
    int count() const { return int(m_shown.size()); }

    // The presenter's operations; messages time out after the timeout last set.
    bool present(NotificationKind kind, const QVariantMap& values) override;
    bool represent(const QString& id, const QVariantMap& values) override;
    void withdraw(const QString& id) override { close(id); }
    void withdrawAll() override { closeAll(); }
    void setMessageTimeout(int ms) { m_messageTimeoutMs = ms; }

    // The summary, body and actions for a kind's view (as the service gets them); false when the
    // values lack what the view shows.
    struct Content
    {
        QString summary;
        QString body;
        QList<QPair<QString, QString>> actions;
        // -1: the desktop's default; 0: stays until closed.
        int expireMs = -1;
    };
    static bool contentFor(
        NotificationKind kind, const QVariantMap& values, int messageTimeoutMs, Content* content);

Q_SIGNALS:
    // A notification went on its own: closed on the desktop, or what it showed ended.
    void dismissed(const QString& notificationId);

private:
    void onActionInvoked(quint32 id, const QString& key);
    void onClosed(quint32 id);
    static QList<platform::Notifications::Action> actionsOf(const Content& content);

    QPointer<platform::Notifications> m_service;
    ActionHandler m_handler;
    QHash<quint32, Shown> m_shown;
    int m_messageTimeoutMs = 10000;
};

} // namespace ui
