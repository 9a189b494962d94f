#include "service/location/LocationsService.h"

#include "cmd/factory/CommandFactory.h"
#include "cmd/location/Find.h"
#include "cmd/location/LogoutUser.h"
#include "cmd/location/SetLocation.h"
#include "data/account/Account.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/device/LocationList.h"
#include "legacy.pb.h"
#include "message.pb.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/IQDispatcher.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "user.pb.h"

#include <QLoggingCategory>

#include <utility>

namespace service {

namespace {
Q_LOGGING_CATEGORY(lcLocationService, "service.LocationService")

const QString failureTag = QStringLiteral("locationRequestFailed");

// Drops the SIP credentials of every device; true when there were any.
bool dropSipPasswords(qv::proto::legacy::LocationList& list)
{
    bool dropped = false;
    for (qv::proto::legacy::Location& location : *list.mutable_locations()) {
        for (qv::proto::legacy::DeviceEntry& entry : *location.mutable_deviceentries()) {
            if (!entry.has_phonedevice()
                || (entry.phonedevice().peerpass().empty() && entry.phonedevice().peeruser().empty()))
                continue;
            entry.mutable_phonedevice()->clear_peeruser();
            entry.mutable_phonedevice()->clear_peerpass();
            dropped = true;
        }
    }
    return dropped;
}
} // namespace

LocationsService::LocationsService(QObject* parent)
    : AbstractService(parent)
{ }

LocationsService::~LocationsService() = default;

QString LocationsService::cachedForm(const qv::cmd::location::LocationList& list)
{
    qv::proto::legacy::LocationList wire;
    list.fillProtoList(&wire);
    const std::string bytes = wire.SerializeAsString();
    return QString::fromLatin1(QByteArray(bytes.data(), qsizetype(bytes.size())).toBase64());
}

std::optional<qv::cmd::location::LocationList> LocationsService::fromCachedForm(
    const QString& cached, QString* withoutCredentials)
{
    const QByteArray bytes = QByteArray::fromBase64(cached.toUtf8());
    qv::proto::legacy::LocationList list;
    if (!list.ParseFromArray(bytes.constData(), int(bytes.size())) || list.locations_size() == 0)
        return std::nullopt;
    if (dropSipPasswords(list) && withoutCredentials) {
        const std::string clean = list.SerializeAsString();
        *withoutCredentials
            = QString::fromLatin1(QByteArray(clean.data(), qsizetype(clean.size())).toBase64());
    }
    qv::proto::message::ServerMessage message;
    *message.mutable_setlocation()->mutable_locationlist() = list;
    const CommandPtr command = qv::cmd::CommandFactory::Instance().Create(message);
    if (const auto setLocation = command.dynamicCast<qv::cmd::location::SetLocation>())
        return setLocation->locationList();
    return std::nullopt;
}

void LocationsService::init()
{
    AbstractService::init();
    m_connection = getRegistry()->get<ConnectionService>();
    m_connection->commandDispatcher.addListener<qv::cmd::location::SetLocation>(
        [this](const qv::cmd::location::SetLocation& command) { onCommand(command); });

    data::Account* user = account();
    data::LocationList* locations = user->locations();
    connect(locations, &data::LocationList::doLocationChange, this, &LocationsService::changeLocation);
    connect(
        locations, &data::LocationList::doRequestAllLocations, this, &LocationsService::requestAllLocations);
    connect(
        locations, &data::LocationList::currentLocationChanged, this, &LocationsService::onLocationChanged);
    connect(user, &data::Account::connectionStateChanged, this, &LocationsService::onConnectionStateChanged);
    // The locations of the user's configuration (at every sign-in) wait for a softphone call too.
    user->setCurrentLocationHandler(
        [this](const qv::cmd::location::LocationList& list) { receiveCurrentLocations(list); });
}

void LocationsService::stop()
{
    // A registry that failed to start stops its services without an account.
    if (data::Account* user = account())
        user->setCurrentLocationHandler({});
    AbstractService::stop();
}

bool LocationsService::canSend() const
{
    switch (account()->connectionStateValue()) {
    case data::Account::ConnectionSyncing:
    case data::Account::ConnectionFastForward:
    case data::Account::ConnectionNoEventReplication:
        return true;
    default:
        return false;
    }
}

void LocationsService::onConnectionStateChanged()
{
    // A held-back change waits for softphone calls, and calls end with the connection too.
    if (m_heldBack)
        applyHeldBack();
    if (!canSend())
        return;
    if (m_allLocationsDeferred)
        requestAllLocations();
    const Pending pending = std::exchange(m_pending, Pending::None);
    if (pending == Pending::Change)
        sendChange(std::exchange(m_pendingLocation, QString()));
    else if (pending == Pending::Logout)
        sendLogout();
}

void LocationsService::keep(Pending kind, const QString& newLocation)
{
    // The user's last choice is what counts: a change replaces a kept logout and the other way round.
    m_pending = kind;
    m_pendingLocation = newLocation;
}

void LocationsService::raiseFailure(const QString& text)
{
    qCWarning(lcLocationService).noquote() << text;
    if (getRegistry()->has<ToastService>())
        Q_EMIT getRegistry()->get<ToastService>()->warning(lcLocationService(), text, failureTag);
}

void LocationsService::requestAllLocations()
{
    if (!canSend()) {
        qCDebug(lcLocationService) << "requestAllLocations: connection not online, deferring until it is";
        m_allLocationsDeferred = true;
        return;
    }
    m_allLocationsDeferred = false;
    auto* dispatcher = new IQDispatcher(m_connection);
    const QPointer<LocationsService> guard(this);
    dispatcher->commandDispatcher.addListener<qv::cmd::location::LocationList>(
        [guard](const qv::cmd::location::LocationList& list) {
            if (guard)
                guard->account()->locations()->onAllLocationsReceived(list);
        });
    connect(
        dispatcher, &util::AbstractDispatcher::requestFailed, this, [this](const QString& reason, int code) {
            qCWarning(lcLocationService).noquote() << "Fetching all locations failed:" << code << reason;
            // Lost on the way with the connection: asked again once it is back.
            if (code == util::AbstractDispatcher::OfflineCode || !canSend())
                m_allLocationsDeferred = true;
        });
    dispatcher->sendCommand(new qv::cmd::location::Find, false);
}

void LocationsService::changeLocation(const QString& newLocation)
{
    if (!canSend()) {
        qCInfo(lcLocationService).noquote()
            << "Offline: the change to" << newLocation << "is sent once the connection is back";
        keep(Pending::Change, newLocation);
        return;
    }
    sendChange(newLocation);
}

void LocationsService::sendChange(const QString& newLocation)
{
    auto* dispatcher = new ServerMessageDispatcher(m_connection);
    dispatcher->messageListener.addListener<qv::proto::user::ChangeUserLocationResponse>(
        qv::proto::message::ServerMessage::kChangeUserLocationResponse,
        std::function<void(const qv::proto::user::ChangeUserLocationResponse&)>(
            [](const qv::proto::user::ChangeUserLocationResponse& response) {
                const int outcome = int(response.outcome());
                const QString details
                    = outcome == qv::proto::user::ChangeUserLocationResponse::OUTCOME_SUCCESS
                    ? QString()
                    : QStringLiteral(", %1").arg(QString::fromStdString(response.DebugString()));
                qCInfo(lcLocationService).noquote()
                    << QStringLiteral("ChangeUserLocationResponse received: Outcome Code: %1%2")
                           .arg(outcome)
                           .arg(details);
            }));
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this,
        [this, newLocation](const QString& reason, int code) {
            if (code == util::AbstractDispatcher::OfflineCode || !canSend()) {
                if (m_pending == Pending::None)
                    keep(Pending::Change, newLocation);
                return;
            }
            raiseFailure(tr("The location could not be changed: %1").arg(reason));
        });
    qv::proto::message::ClientMessage message;
    message.mutable_changeuserlocationrequest()->set_name(newLocation.toStdString());
    dispatcher->sendMessage(message);
}

void LocationsService::logoutFromLocation()
{
    if (!canSend()) {
        qCInfo(lcLocationService)
            << "Offline: the logout from the location is sent once the connection is back";
        keep(Pending::Logout);
        return;
    }
    sendLogout();
}

void LocationsService::sendLogout()
{
    auto* dispatcher = new IQDispatcher(m_connection);
    // Should the server answer the request itself with the new locations, that is the answer.
    dispatcher->commandDispatcher.addListener<qv::cmd::location::SetLocation>(nullptr);
    connect(
        dispatcher, &util::AbstractDispatcher::requestFailed, this, [this](const QString& reason, int code) {
            if (code == util::AbstractDispatcher::OfflineCode || !canSend()) {
                if (m_pending == Pending::None)
                    keep(Pending::Logout);
                return;
            }
            raiseFailure(tr("The logout from the location failed: %1").arg(reason));
        });
    m_logout = dispatcher;
    dispatcher->sendCommand(new qv::cmd::location::LogoutUser, true);
}

void LocationsService::onLocationChanged()
{
    // The same dynamic location stays across many changes: connected once.
    if (const data::DynamicLocationPtr dynamic = account()->locations()->dynamicLocation())
        connect(dynamic.data(), &data::DynamicLocation::doLocationLogout, this,
            &LocationsService::logoutFromLocation, Qt::UniqueConnection);
}

void LocationsService::onCommand(const qv::cmd::location::SetLocation& command)
{
    // The server's locations answer a logout on its way: the interface is free again.
    if (IQDispatcher* logout = m_logout.data()) {
        m_logout.clear();
        const QString id = logout->sendCommandId();
        logout->deleteLater();
        if (!id.isEmpty())
            Q_EMIT m_connection->requestAbandoned(id);
    }
    receiveCurrentLocations(command.locationList());
}

void LocationsService::receiveCurrentLocations(const qv::cmd::location::LocationList& list)
{
    if (account()->calls()->anyCallOnSoftphone()) {
        qCDebug(lcLocationService)
            << "received SetLocation during an active call, postponing the processing until all calls end";
        // Only the newest locations count.
        m_heldBack = list;
        watchCalls();
        return;
    }
    m_heldBack.reset();
    if (m_callWatch)
        m_callWatch->deleteLater();
    m_callWatch.clear();
    account()->locations()->onCurrentLocationReceived(list);
}

void LocationsService::watchCalls()
{
    if (m_callWatch)
        m_callWatch->deleteLater();
    auto* watch = new QObject(this);
    m_callWatch = watch;
    const auto check = [this, watch] {
        // A watch that was replaced may still report until it is gone.
        if (watch == m_callWatch)
            applyHeldBack();
    };
    data::call::PhonecallList* calls = account()->calls();
    // A call leaves the softphone when it ends, when it is cleared with the connection, or when it
    // moves to another device while the number of calls stays.
    connect(calls, &data::call::PhonecallList::callsCountChanged, watch, check);
    connect(calls, &data::call::PhonecallList::callStatesChanged, watch, check);
    connect(calls, &data::call::PhonecallList::activeCallChanged, watch, check);
    connect(calls, &data::call::PhonecallList::newPhonecall, watch, check);
    for (const data::call::PhonecallPtr& call : calls->allCalls())
        connect(call.data(), &data::call::Phonecall::preferredDeviceChanged, watch, check);
}

void LocationsService::applyHeldBack()
{
    if (!m_heldBack)
        return;
    if (account()->calls()->anyCallOnSoftphone()) {
        // Calls come and go: watch the ones there are now.
        watchCalls();
        return;
    }
    qCDebug(lcLocationService) << "all calls ended, process SetLocation command now";
    if (m_callWatch)
        m_callWatch->deleteLater();
    m_callWatch.clear();
    const qv::cmd::location::LocationList list = *m_heldBack;
    m_heldBack.reset();
    account()->locations()->onCurrentLocationReceived(list);
}

} // namespace service
