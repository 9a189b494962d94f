#pragma once

#include "data/roster/Doorbell.h"
#include "service/store/registry/AbstractDynamicService.h"

#include <QByteArray>
#include <QSharedPointer>

namespace util::ui {
class Callback;
}

namespace service {

class ConnectionService;

// Carries out what a doorbell of the roster asks for: opening the door and storing a new avatar
// on the PBX. Each doorbell is wired when the roster adds it, under the name it had then.
class DoorbellService : public AbstractDynamicService
{
    Q_OBJECT

public:
    DoorbellService();
    ~DoorbellService() override;

    void initService() override;

public slots:
    void onDoorbellAdded(QSharedPointer<data::Doorbell> doorbell);

private:
    void updateAvatar(const QString& name, const QByteArray& avatar);
    void openDoor(const QString& name, util::ui::Callback* callback);

    QSharedPointer<ConnectionService> m_connectionService;
};

} // namespace service
