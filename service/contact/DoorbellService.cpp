/*
 * Connects the roster's doorbell signal to two kinds of PBX request. A doorbell that joins the
 * roster gets its avatar and door signals bound to lambdas holding its name, and these lead to
 * updateAvatar and openDoor. Both build one protobuf message and send it through a new dispatcher
 * over the shared connection, which initService has to set first.
 */
#include "service/contact/DoorbellService.h"

#include "data/account/Account.h"
#include "data/roster/RosterList.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/extensionswitch/ExtensionSwitchService.h"
#include "service/store/registry/Registry.h"
#include "telephony.pb.h"
#include "util/ui/Callback.h"

#include <QLoggingCategory>

namespace service {

DoorbellService::DoorbellService() = default;

DoorbellService::~DoorbellService() = default;

void DoorbellService::initService()
{
    // Fetched before the roster signal is connected, so a doorbell's request finds the connection
    // set.
    m_connectionService = getRegistry()->get<ConnectionService>();
    connect(account()->roster(), &data::roster::RosterList::doorbellAdded, this,
        &DoorbellService::onDoorbellAdded);
}

void DoorbellService::onDoorbellAdded(QSharedPointer<data::Doorbell> doorbell)
{
    if (!doorbell)
        return;
    // The lambdas below keep this string and not the shared pointer, which would make the
    // doorbell's own connections keep it alive. Run this once per object: lambda connections are
    // not deduplicated, so a second run would send each request twice.
    const QString name = doorbell->name();
    connect(doorbell.data(), &data::RosterItem::doChangeAvatar, this,
        [this, name](const QByteArray& avatar) { updateAvatar(name, avatar); });
    connect(doorbell.data(), &data::Doorbell::doOpenDoor, this,
        [this, name](util::ui::Callback* callback) { openDoor(name, callback); });
}

void DoorbellService::updateAvatar(const QString& name, const QByteArray& avatar)
{
    // Empty bytes end here without a request, so an avatar can be replaced this way but not
    // cleared.
    if (avatar.isEmpty()) {
        qCWarning(lcExtensionSwitchService) << "tried to update doorbell avatar with empty bytes";
        return;
    }
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService);
    ServerMessageDispatcher::ClientMessage message;
    qv::proto::telephony::UpdateDoorbellRequest* request = message.mutable_updatedoorbellrequest();
    request->mutable_doorbell()->set_name(name.toStdString());
    request->mutable_doorbell()->set_avatar(avatar.constData(), size_t(avatar.size()));
    // The mask limits the update to the avatar; the name set above only says which doorbell is
    // meant.
    request->mutable_update_mask()->add_paths("avatar");
    dispatcher->messageListener.addListener<qv::proto::telephony::UpdateDoorbellResponse>(
        ServerMessageDispatcher::ServerMessage::kUpdateDoorbellResponse,
        [](const qv::proto::telephony::UpdateDoorbellResponse&) {});
    dispatcher->sendMessage(message);
}

void DoorbellService::openDoor(const QString& name, util::ui::Callback* callback)
{
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, callback);
    // The callback and the listener are in place before the message goes out, so the answer finds
    // them.
    dispatcher->connectCallback(callback);
    ServerMessageDispatcher::ClientMessage message;
    message.mutable_opendoorrequest()->set_name(name.toStdString());
    dispatcher->messageListener.addListener<qv::proto::telephony::OpenDoorResponse>(
        ServerMessageDispatcher::ServerMessage::kOpenDoorResponse,
        [](const qv::proto::telephony::OpenDoorResponse&) {});
    dispatcher->sendMessage(message);
}

} // namespace service
