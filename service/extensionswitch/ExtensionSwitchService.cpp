/*
 * Connects the extension switches of the roster with the server in both directions. Outgoing, a
 * switch's change signals become UpdateExtensionSwitchRequest messages, each with a dispatcher of
 * its own. Incoming, grouped log events are turned into log entries, written to the store in one
 * call, and used to refresh the last activity of the switches concerned. initService() fetches the
 * services and stores that the other methods rely on, so it has to run before any of them.
 */
#include "service/extensionswitch/ExtensionSwitchService.h"

#include "data/account/Account.h"
#include "data/extensionswitch/ExtensionSwitchLogEntry.h"
#include "data/roster/RosterList.h"
#include "message.pb.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/session/EventService.h"
#include "service/store/ExtensionSwitchStore.h"
#include "service/store/RosterStore.h"
#include "service/store/registry/Registry.h"
#include "telephony.pb.h"
#include "util/ui/Callback.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace service {

// The doorbells' avatar warnings share it.
Q_LOGGING_CATEGORY(lcExtensionSwitchService, "service.ExtensionSwitchService")

namespace {
const QString systemSource = QStringLiteral("quvera/system");
} // namespace

ExtensionSwitchService::ExtensionSwitchService() = default;

ExtensionSwitchService::~ExtensionSwitchService() = default;

void ExtensionSwitchService::initService()
{
    m_connectionService = getRegistry()->get<ConnectionService>();
    m_eventService = getRegistry()->get<EventService>();
    m_store = getRegistry()->get<store::ExtensionSwitchStore>();
    m_rosterStore = getRegistry()->get<store::RosterStore>();
    // Wires switches as the roster announces them; switches already in the roster at this point
    // are not visited here.
    connect(account()->roster(), &data::roster::RosterList::extensionSwitchAdded, this,
        &ExtensionSwitchService::onExtensionSwitchAdded);
    m_eventService->subscribe(this, &ExtensionSwitchService::onExtensionSwitchLogEntries,
        EventService::GroupedPayload::ExtensionSwitchLog);
}

void ExtensionSwitchService::onExtensionSwitchAdded(data::ExtensionSwitchPtr extensionSwitch)
{
    if (!extensionSwitch)
        return;
    // The name is captured by value, so the handlers need no pointer to the switch and keep using
    // this name even if the switch is renamed later.
    const QString name = extensionSwitch->name();
    // Connections to lambdas are not deduplicated by Qt: a second call for the same switch object
    // would send every change twice.
    connect(extensionSwitch.data(), &data::ExtensionSwitch::doChangeState, this,
        [this, name](bool state, util::ui::Callback* callback) { changeState(name, state, callback); });
    connect(extensionSwitch.data(), &data::RosterItem::doChangeAvatar, this,
        [this, name](const QByteArray& avatar) { updateAvatar(name, avatar); });
}

void ExtensionSwitchService::changeState(const QString& name, bool state, util::ui::Callback* callback)
{
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, callback);
    if (callback)
        dispatcher->connectCallback(callback);
    ServerMessageDispatcher::ClientMessage message;
    qv::proto::telephony::UpdateExtensionSwitchRequest* request
        = message.mutable_updateextensionswitchrequest();
    request->mutable_extension_switch()->set_name(name.toStdString());
    request->mutable_extension_switch()->set_state(state);
    // The mask limits the update to the state. The request carries no avatar, and the mask tells
    // the server that this field is not part of the change.
    request->mutable_update_mask()->add_paths("state");
    // The answer needs no handling, but its type is still registered with the dispatcher as the
    // expected response.
    dispatcher->messageListener.addListener<qv::proto::telephony::UpdateExtensionSwitchResponse>(
        ServerMessageDispatcher::ServerMessage::kUpdateExtensionSwitchResponse,
        [](const qv::proto::telephony::UpdateExtensionSwitchResponse&) {});
    dispatcher->sendMessage(message);
}

void ExtensionSwitchService::updateAvatar(const QString& name, const QByteArray& avatar)
{
    // An empty avatar is refused before a dispatcher is created, so this path cannot be used to
    // remove a switch's picture.
    if (avatar.isEmpty()) {
        qCWarning(lcExtensionSwitchService) << "tried to update extension switch avatar with empty bytes";
        return;
    }
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService);
    ServerMessageDispatcher::ClientMessage message;
    qv::proto::telephony::UpdateExtensionSwitchRequest* request
        = message.mutable_updateextensionswitchrequest();
    request->mutable_extension_switch()->set_name(name.toStdString());
    // The length is passed explicitly because image data may contain zero bytes, at which a plain
    // C string would end.
    request->mutable_extension_switch()->set_avatar(avatar.constData(), size_t(avatar.size()));
    request->mutable_update_mask()->add_paths("avatar");
    dispatcher->messageListener.addListener<qv::proto::telephony::UpdateExtensionSwitchResponse>(
        ServerMessageDispatcher::ServerMessage::kUpdateExtensionSwitchResponse,
        [](const qv::proto::telephony::UpdateExtensionSwitchResponse&) {});
    dispatcher->sendMessage(message);
}

void ExtensionSwitchService::onExtensionSwitchLogEntries(const QList<qv::proto::event::Event>& events)
{
    data::roster::RosterList* roster = account()->roster();
    QList<QSharedPointer<data::ExtensionSwitchLogEntry>> entries;
    QList<QSharedPointer<data::RosterItem>> touched;
    for (const qv::proto::event::Event& event : events) {
        // Events with another payload are skipped, since reading the switch log from them would
        // yield protobuf defaults and store a false "off" entry.
        if (event.payload().payload_case() != qv::proto::event::Payload::kTelephonyExtensionSwitchLog)
            continue;
        auto entry = QSharedPointer<data::ExtensionSwitchLogEntry>::create(this);
        const QString source = QString::fromStdString(event.source());
        const QString target = QString::fromStdString(event.target());
        const QSharedPointer<data::RosterItem> sourceItem = roster->findItem(source);
        // Collects the switch whose state changed, not the one who changed it. Several events for
        // one switch add it several times.
        if (const QSharedPointer<data::RosterItem> targetItem = roster->findItem(target))
            touched.append(targetItem);

        // The order of the cases matters: the account itself comes first, then the switch's own
        // resources, then other roster items. With target "switches/7", a source
        // "switches/7/schedule" takes the second case. The check for an empty target is needed
        // there because every string starts with an empty one, which would credit the system with
        // events that have no target. When no case fits, the entry is stored without a contact.
        if (source == account()->name()) {
            entry->setContact(account()->sharedUser());
        } else if (!target.isEmpty() && source.startsWith(target)) {
            // A resource of the switch itself: the PBX switched it on its schedule.
            entry->setContact(roster->findItemOrDefault(systemSource,
                QCoreApplication::translate("service::ExtensionSwitchService", "quvera System")));
        } else if (sourceItem) {
            entry->setContact(sourceItem);
        }
        entry->setName(QString::fromStdString(event.name()));
        // The event time is in whole seconds since the epoch and is shown in local time; the
        // fraction of a second is dropped.
        entry->setTimestamp(QDateTime::fromSecsSinceEpoch(event.update_time().seconds(), Qt::LocalTime));
        entry->setState(event.payload().telephony_extensionswitchlog().state());
        entry->setTarget(target);
        entries.append(entry);
    }
    // The emptiness check comes first, so a batch without switch events neither touches the store
    // nor logs a warning.
    if (!entries.isEmpty() && !m_store->writeExtensionSwitchLogEntries(entries))
        qCWarning(lcExtensionSwitchService) << "the extension switch log of" << entries.size()
                                            << "events was not stored; the events come again";
    // Until the event service reports its fast-forward event, entries are stored but last
    // activities stay as they are. This step does not depend on whether the write above succeeded.
    if (m_eventService->fastForwardEventReceived())
        m_rosterStore->updateLastActivities(touched);
}

} // namespace service
