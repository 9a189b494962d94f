#pragma once

#include "service/store/registry/AbstractService.h"

#include <QString>

namespace service {

// The server's events that open or close a notification without a model of their own to follow:
// a group call a member started, and its end. They are passed on as plain values whether anyone
// listens or not.
class NotificationService : public AbstractService
{
    Q_OBJECT

public:
    explicit NotificationService(QObject* parent = nullptr);
    ~NotificationService() override;

    void init() override;

Q_SIGNALS:
    // initiator: the participant who started it ("users/..." or a group member's name).
    void groupCallStarted(const QString& initiator);
    // groupName: the group whose call ended.
    void groupCallEnded(const QString& groupName);
};

} // namespace service
