#pragma once

#include "service/notification/NotificationKind.h"

#include <QString>
#include <QVariantMap>

namespace service {

// What shows the notifications the notification service decides on: the client's own windows or
// the desktop's notifications. A notification is known by the values' "notificationId"; the
// values are what its view is opened with. A presenter tells the service when a notification
// went on its own (closed by the user, timed out, its call finished).
class NotificationPresenter
{
public:
    virtual ~NotificationPresenter() = default;

    // Shows a notification; false when nothing was shown (the same id shown already, no room).
    virtual bool present(NotificationKind kind, const QVariantMap& values) = 0;
    // Shows a shown notification with changed values; false when it is not shown or cannot change.
    virtual bool represent(const QString& id, const QVariantMap& values) = 0;
    virtual void withdraw(const QString& id) = 0;
    virtual void withdrawAll() = 0;
};

} // namespace service
