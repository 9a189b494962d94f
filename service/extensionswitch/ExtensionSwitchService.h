#pragma once

#include "data/roster/ExtensionSwitch.h"
#include "event.pb.h"
#include "service/store/registry/AbstractDynamicService.h"

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QSharedPointer>

namespace util::ui {
class Callback;
}

namespace service {

Q_DECLARE_LOGGING_CATEGORY(lcExtensionSwitchService)

class ConnectionService;
class EventService;
namespace store {
class ExtensionSwitchStore;
class RosterStore;
} // namespace store

// The extension switches of the roster and the PBX: the user's toggles and avatar changes go to
// the server, and the server's toggle events become rows of the switches' log (the switch's own
// state follows the contact data the server sends). Each switch is wired when the roster adds it,
// under the name it had then.
class ExtensionSwitchService : public AbstractDynamicService
{
    Q_OBJECT

public:
    ExtensionSwitchService();
    ~ExtensionSwitchService() override;

    void initService() override;
    void onStarted() override { }
    void onStopped() override { }

public Q_SLOTS:
    void onExtensionSwitchAdded(data::ExtensionSwitchPtr extensionSwitch);

private Q_SLOTS:
    void onExtensionSwitchLogEntries(const QList<qv::proto::event::Event>& events);

private:
    void changeState(const QString& name, bool state, util::ui::Callback* callback);
    void updateAvatar(const QString& name, const QByteArray& avatar);

    QSharedPointer<ConnectionService> m_connectionService;
    QSharedPointer<EventService> m_eventService;
    QSharedPointer<store::ExtensionSwitchStore> m_store;
    QSharedPointer<store::RosterStore> m_rosterStore;
};

} // namespace service
