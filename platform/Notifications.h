#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace platform {

// The desktop's notifications, shown outside the main window. A notification is known by the
// id that notify() returns (never 0); the actions are the buttons the desktop shows, each a key
// that actionInvoked() reports and a label. The key "default" is the click on the notification.
// A system that lacks the capability reports it absent and shows nothing.
class Notifications : public QObject
{
    Q_OBJECT

public:
    struct Action
    {
        QString key;
        QString label;
    };

    using QObject::QObject;
    ~Notifications() override = default;

    virtual bool isAvailable() const = 0;
    // Shows a notification; its id, or 0 when nothing could be shown. The texts are plain text.
    // expireMs: -1 for the desktop's default, 0 for one that stays until closed.
    virtual quint32 notify(
        const QString& summary, const QString& body, const QList<Action>& actions, int expireMs)
    {
        Q_UNUSED(summary);
        Q_UNUSED(body);
        Q_UNUSED(actions);
        Q_UNUSED(expireMs);
        return 0;
    }
    // Shows new content in place of a notification that is shown, under the same id; false when
    // the id is not shown (any more) or the system cannot replace one.
    virtual bool replace(
        quint32 id, const QString& summary, const QString& body, const QList<Action>& actions, int expireMs)
    {
        Q_UNUSED(id);
        Q_UNUSED(summary);
        Q_UNUSED(body);
        Q_UNUSED(actions);
        Q_UNUSED(expireMs);
        return false;
    }
    // Takes the notification away; nothing for an id that is not shown (any more).
    virtual void close(quint32 id) { Q_UNUSED(id); }

Q_SIGNALS:
    void actionInvoked(quint32 id, const QString& key);
    // The notification went, whoever closed it.
    void closed(quint32 id);
    // The system's notification service came or went: isAvailable() may answer otherwise now.
    void availabilityChanged();
};

} // namespace platform
