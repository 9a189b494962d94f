/*
 * Translates between the server's route names and the client's rule objects, and holds the active
 * route and the selected rule for others to read. Routes come in through the session response and
 * the route change event, whose handlers build a rule and pass it and the name to the two setters,
 * which signal changes. setOutboundRoute only sends a request and leaves that state alone. The
 * change event also writes the settings, from which onRosterInitialized restores the selected
 * rule. init must run first, as it fetches the services and registers the listeners.
 */
#include "service/call/OutboundService.h"

#include "api.pb.h"
#include "call.pb.h"
#include "data/Account.h"
#include "data/call/LimitedRowsProxyModel.h"
#include "data/call/OutboundRuleList.h"
#include "data/call/OutboundRuleListProxyModel.h"
#include "data/roster/NameUtils.h"
#include "data/roster/RosterList.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/SettingsKeys.h"
#include "service/toast/ToastService.h"
#include "util/ui/Callback.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcOutboundService, "service.OutboundService")

namespace service {

namespace {

const QLatin1String queuePrefix("queues/queue-");
constexpr int toastDurationMs = 5000;

QString str(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

OutboundService::OutboundService(QObject* parent)
    : AbstractService(parent)
{ }

OutboundService::~OutboundService() = default;

void OutboundService::init()
{
    AbstractService::init();
    m_connectionService = getRegistry()->get<ConnectionService>();
    m_toastService = getRegistry()->get<ToastService>();
    m_settingsStore = getRegistry()->get<SettingsStore>();
    // Restoring the saved rule waits for this signal because lookupRule searches the roster, which
    // has to hold its items by then.
    connect(account()->roster(), &data::roster::RosterList::initialized, this,
        &OutboundService::onRosterInitialized);
    using ServerMessage = qv::proto::message::ServerMessage;
    m_connectionService->messageListener.addListener<qv::proto::call::OutboundRouteChangedEvent>(
        ServerMessage::kOutboundRouteChangedEvent, this);
    m_connectionService->messageListener.addListener<qv::proto::api::CreateSessionResponse>(
        ServerMessage::kCreateSessionResponse, this);
}

// Expects the shortened name, as the message handlers pass it. The comparison is plain text, so
// the same team under its long route name would count as a change.
void OutboundService::setActiveRoute(const QString& route)
{
    if (m_activeRoute == route)
        return;
    m_activeRoute = route;
    emit activeRouteChanged();
}

void OutboundService::setSelectedRule(data::OutboundRulePtr rule)
{
    if (m_selectedRule == rule)
        return;
    m_selectedRule = std::move(rule);
    emit selectedRuleChanged();
}

// Names without the queue prefix, such as trunk names, pass unchanged. setOutboundRoute goes the
// other way by appending QueueRouteSuffix.
QString OutboundService::shortened(const QString& name)
{
    return name.startsWith(queuePrefix) ? data::NameUtils::queueRouteToQueue(name) : name;
}

data::OutboundRulePtr OutboundService::ownRule() const
{
    return data::OutboundRule::newShared(
        getRegistry()->accountShared(), QLatin1String(data::OutboundRule::DefaultPrefix));
}

// Prefers the roster's own item and then ignores the display name. Only when the roster has no
// entry of that name does a new contact stand in, carrying the given name and display name.
data::OutboundRulePtr OutboundService::lookupRule(
    const QString& name, const QString& displayName, const QString& prefix) const
{
    if (const QSharedPointer<data::RosterItem> item = account()->roster()->findItem(name))
        return data::OutboundRule::newShared(item, prefix);
    QSharedPointer<data::Contact> contact = data::Contact::newShared(name);
    contact->setFullName(displayName);
    return data::OutboundRule::newShared(contact, prefix);
}

void OutboundService::onRosterInitialized()
{
    QString name = m_settingsStore->getValueAsString(keys::outboundruleActiveName);
    const QString displayName = m_settingsStore->getValueAsString(keys::outboundruleActiveDisplayName);
    const QString prefix = m_settingsStore->getValueAsString(keys::outboundruleActivePrefix);
    const QStringList history = m_settingsStore->getValueAsStringList(keys::outboundruleHistory);
    // Applied before the check below, so that the saved order takes effect even when no active
    // route was stored.
    account()->outboundRuleListThreeProxyModel()->setOrderList(history);
    if (name.isEmpty())
        return;
    // The change event saves the name as the server sent it, so team routes need shortening here.
    // The own line is saved under the account name; it matches below and gets the default prefix
    // from ownRule, not the empty one from the settings.
    name = shortened(name);
    setSelectedRule(name == account()->name() ? ownRule() : lookupRule(name, displayName, prefix));
}

void OutboundService::onMessage(const qv::proto::api::CreateSessionResponse& response)
{
    // Protobuf returns an empty message for an absent route, so a session without an outbound
    // route takes the branch for the user's own line.
    const qv::proto::call::OutboundRoute& route = response.outbound_route();
    QString name = str(route.name());
    data::OutboundRulePtr rule;
    if (name.isEmpty()) {
        name = account()->name();
        rule = ownRule();
    } else {
        name = shortened(name);
        rule = lookupRule(name, str(route.display_name()), str(route.prefix()));
    }
    // Comes before the check on the route, so the rule is renewed even under an unchanged name,
    // for instance when the display name or prefix differs in a new session.
    setSelectedRule(rule);
    if (m_activeRoute == name && !name.isEmpty()) {
        qCDebug(lcOutboundService) << "Outbound route" << name << "already active, skipping setup";
        return;
    }
    setActiveRoute(name);
}

void OutboundService::onMessage(const qv::proto::call::OutboundRouteChangedEvent& event)
{
    const qv::proto::call::OutboundRoute& route = event.outbound_route();
    QString name = str(route.name());
    const QString prefix = str(route.prefix());
    if (name.isEmpty()) {
        // The own line is stored under the account's name and not as an empty string, because
        // onRosterInitialized takes an empty name to mean that nothing was saved.
        m_settingsStore->setString(keys::outboundruleActiveName, account()->name());
        m_settingsStore->setString(keys::outboundruleActiveDisplayName, account()->fullName());
        m_settingsStore->setString(keys::outboundruleActivePrefix, QString());
    } else {
        m_settingsStore->setString(keys::outboundruleActiveName, name);
        m_settingsStore->setString(keys::outboundruleActiveDisplayName, str(route.display_name()));
        m_settingsStore->setString(keys::outboundruleActivePrefix, prefix);
    }

    if (!name.startsWith(queuePrefix)) {
        data::OutboundRulePtr rule;
        if (name.isEmpty()) {
            name = account()->name();
            rule = ownRule();
        } else {
            QSharedPointer<data::Contact> trunk = data::Contact::newShared(name);
            trunk->setFullName(str(route.display_name()));
            rule = data::OutboundRule::newShared(trunk, prefix);
        }
        setSelectedRule(rule);
    } else {
        name = shortened(name);
        if (const QSharedPointer<data::RosterItem> team = account()->roster()->findItem(name))
            setSelectedRule(data::OutboundRule::newShared(team, prefix));
    }
    // By now the name is the account name, a trunk name or a shortened team name, which is the
    // form activeRoute promises.
    setActiveRoute(name);
}

void OutboundService::createOutboundRouteRequest()
{
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    QPointer<OutboundService> self(this);
    dispatcher->messageListener.addListener<qv::proto::call::GetOutboundRoutesResponse>(
        qv::proto::message::ServerMessage::kGetOutboundRoutesResponse,
        [self](const qv::proto::call::GetOutboundRoutesResponse& response) {
            if (!self || response.outcome() != qv::proto::call::GetOutboundRoutesResponse::OUTCOME_SUCCESS)
                return;
            // The own line does not come from the answer but is put first here, so the list has a
            // rule even when the server returns no routes. Two returned routes give three entries.
            QList<data::OutboundRulePtr> rules { self->ownRule() };
            for (const qv::proto::call::OutboundRoute& route : response.outbound_routes())
                rules.append(self->lookupRule(
                    shortened(str(route.name())), str(route.display_name()), str(route.prefix())));
            data::Account* own = self->account();
            own->outboundRuleList()->updateList(rules);
            own->outboundRuleListProxyModel()->update();
            own->outboundRuleListThreeProxyModel()->update();
            own->outboundRuleListRedirectionProxyModel()->update();
        });
    qv::proto::message::ClientMessage message;
    message.mutable_getoutboundroutesrequest();
    dispatcher->sendMessage(message);
}

void OutboundService::setOutboundRoute(const QString& route)
{
    if (route.isEmpty())
        return;
    // A team's route is addressed with a suffix: queues/queue-5 goes out as
    // queues/queue-5/outboundroute. Callers pass the short name, since a suffix already present
    // would be added a second time.
    const QString wireName = route.startsWith(queuePrefix) ? route + QLatin1String(QueueRouteSuffix) : route;
    qv::proto::message::ClientMessage message;
    qv::proto::call::SetOutboundRouteRequest* request = message.mutable_setoutboundrouterequest();
    // For a user name the field stays unset, in line with the handlers above, which read an empty
    // name as the own line. The request is still part of the message, because the mutable accessor
    // has created it.
    if (!route.startsWith(QLatin1String("users/user")))
        request->set_name(wireName.toStdString());

    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    QPointer<OutboundService> self(this);
    dispatcher->messageListener.addListener<qv::proto::call::SetOutboundRouteResponse>(
        qv::proto::message::ServerMessage::kSetOutboundRouteResponse,
        [self](const qv::proto::call::SetOutboundRouteResponse& response) {
            if (!self)
                return;
            // Sending changed no local state, so a refusal needs no rollback here; the toasts only
            // inform the user.
            switch (response.outcome()) {
            case qv::proto::call::SetOutboundRouteResponse::OUTCOME_NOTFOUND:
                emit self->m_toastService->warning(lcOutboundService(),
                    tr("Given outbound route not found on server, restoring to last"),
                    QStringLiteral("routeNotFound"), toastDurationMs);
                break;
            case qv::proto::call::SetOutboundRouteResponse::OUTCOME_ERROR:
                emit self->m_toastService->warning(lcOutboundService(),
                    tr("Something went wrong on setting outbound route, restoring to last"),
                    QStringLiteral("routeChangeError"), toastDurationMs);
                break;
            default:
                break; // the new route comes as an OutboundRouteChangedEvent
            }
        });
    dispatcher->sendMessage(message);
}

void OutboundService::requestRules(QString teamName, util::ui::Callback* callback)
{
    if (!callback)
        return;
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    QPointer<OutboundService> self(this);
    // The callback may be destroyed while the request is under way, so it is guarded like the
    // service itself.
    QPointer<util::ui::Callback> guardedCallback(callback);
    dispatcher->messageListener.addListener<qv::proto::call::GetOutboundRoutesResponse>(
        qv::proto::message::ServerMessage::kGetOutboundRoutesResponse,
        [self, guardedCallback, teamName](const qv::proto::call::GetOutboundRoutesResponse& response) {
            if (!self || !guardedCallback)
                return;
            QSharedPointer<data::RosterItem> team;
            // The caller gives a full name while routes carry resource names, so the roster
            // translates between them. If several items share the full name, the first in roster
            // order counts.
            for (const QSharedPointer<data::RosterItem>& item : self->account()->roster()->items()) {
                if (item->fullName() == teamName) {
                    team = item;
                    break;
                }
            }
            if (team) {
                for (const qv::proto::call::OutboundRoute& route : response.outbound_routes()) {
                    if (shortened(str(route.name())) == team->name()) {
                        emit guardedCallback->success(QVariantMap());
                        return;
                    }
                }
            }
            // Reached both for a full name the roster does not know and for a team without a route
            // in the answer. A match has already returned, so success and failure are never both
            // sent.
            emit guardedCallback->failure(QString());
        });
    qv::proto::message::ClientMessage message;
    message.mutable_getoutboundroutesrequest();
    dispatcher->sendMessage(message);
}

} // namespace service
