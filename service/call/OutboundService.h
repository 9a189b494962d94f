#pragma once

#include "data/call/OutboundRule.h"
#include "service/store/registry/AbstractService.h"
#include "util/ui/Callback.h"

#include <QSharedPointer>
#include <QString>

namespace qv::proto::api {
class CreateSessionResponse;
}
namespace qv::proto::call {
class OutboundRouteChangedEvent;
class OutboundRoute;
} // namespace qv::proto::call

namespace service {

class ConnectionService;
class SettingsStore;
class ToastService;

// Keeps the client in step with the PBX about the route (own line, team or trunk) under which the
// user's calls go out: fetches the routes into the account's rule list, asks for a switch, follows
// the server's announcements and keeps the last one in the settings. The PBX decides; the
// selected rule and the active route change only when the server announces a route.
//
// The selection lives here, below the views, so that dialling can read the active route; the
// outbound rule controller publishes it.
class OutboundService : public AbstractService
{
    Q_OBJECT

public:
    static constexpr const char* QueueRouteSuffix = "/outboundroute";

    explicit OutboundService(QObject* parent = nullptr);
    ~OutboundService() override;

    void init() override;

    // The name of the active route as a rule name (account name, team name or trunk name).
    QString activeRoute() const { return m_activeRoute; }
    void setActiveRoute(const QString& route);
    data::OutboundRulePtr selectedRule() const { return m_selectedRule; }
    // Emits on every new object, also one with equal content.
    void setSelectedRule(data::OutboundRulePtr rule);

    void createOutboundRouteRequest();
    void setOutboundRoute(const QString& route);

public Q_SLOTS:
    void onRosterInitialized();
    void onMessage(const qv::proto::call::OutboundRouteChangedEvent& event);
    void onMessage(const qv::proto::api::CreateSessionResponse& response);
    // Whether the team of that full name has a route of its own: success() or failure("").
    void requestRules(QString teamName, util::ui::Callback* callback);

Q_SIGNALS:
    void activeRouteChanged();
    void selectedRuleChanged();

private:
    data::OutboundRulePtr ownRule() const;
    data::OutboundRulePtr lookupRule(
        const QString& name, const QString& displayName, const QString& prefix) const;
    static QString shortened(const QString& name);

    QSharedPointer<ConnectionService> m_connectionService;
    QSharedPointer<SettingsStore> m_settingsStore;
    QSharedPointer<ToastService> m_toastService;
    QString m_activeRoute;
    data::OutboundRulePtr m_selectedRule;
};

} // namespace service
