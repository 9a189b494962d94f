#pragma once

#include "service/store/registry/AbstractService.h"

#include <QSharedPointer>

namespace data {
class RosterUser;
}
namespace data::pickup {
class PickupList;
}
namespace qv::cmd::base {
class PickupEvent;
}

namespace service {

class ConnectionService;
class ToastService;

// Keeps the pickup list in step with the PBX's pickup events (a colleague's phone rings, the call
// stops ringing) and picks up the call ringing at a colleague's phone for the selected device.
class PickupService : public AbstractService
{
    Q_OBJECT

public:
    explicit PickupService(QObject* parent = nullptr);
    ~PickupService() override;

    void init() override;
    void stop() override;

    void onCommand(const qv::cmd::base::PickupEvent& event);
    void createPickupEntry(const qv::cmd::base::PickupEvent& event);

public Q_SLOTS:
    // Sends the pickup of the call ringing at the target and shows a temporary call meanwhile.
    void pickupCall(QSharedPointer<data::RosterUser> targetUser);

private:
    data::pickup::PickupList* m_pickups = nullptr;
    QSharedPointer<ConnectionService> m_connectionService;
    QSharedPointer<ToastService> m_toastService;
};

} // namespace service
