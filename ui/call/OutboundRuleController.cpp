#include "ui/call/OutboundRuleController.h"

#include "data/Account.h"
#include "data/call/LimitedRowsProxyModel.h"
#include "service/call/OutboundService.h"
#include "service/registry/Registry.h"
#include "service/settings/SettingsKeys.h"
#include "service/store/SettingsStore.h"

namespace ui {

OutboundRuleController::OutboundRuleController(QObject* parent)
    : AbstractController(parent)
{ }

OutboundRuleController::~OutboundRuleController() = default;

void OutboundRuleController::initController()
{
    m_settingsStore = getRegistry()->get<service::SettingsStore>();
    m_outboundService = getRegistry()->get<service::OutboundService>();
    connect(this, &OutboundRuleController::dropDownOpened, m_outboundService.data(),
        &service::OutboundService::createOutboundRouteRequest);
    connect(this, &OutboundRuleController::requestRules, m_outboundService.data(),
        &service::OutboundService::requestRules);
    connect(m_outboundService.data(), &service::OutboundService::activeRouteChanged, this,
        &OutboundRuleController::activeRouteChanged);
    connect(m_outboundService.data(), &service::OutboundService::selectedRuleChanged, this,
        &OutboundRuleController::selectedRuleChanged);
}

QString OutboundRuleController::activeRoute() const
{
    return m_outboundService ? m_outboundService->activeRoute() : QString();
}

void OutboundRuleController::setActiveRoute(const QString& route)
{
    if (m_outboundService)
        m_outboundService->setActiveRoute(route);
}

data::OutboundRulePtr OutboundRuleController::selectedRule() const
{
    return m_outboundService ? m_outboundService->selectedRule() : data::OutboundRulePtr();
}

void OutboundRuleController::setSelectedRule(data::OutboundRulePtr rule)
{
    if (m_outboundService)
        m_outboundService->setSelectedRule(std::move(rule));
}

void OutboundRuleController::tryToSetRoute(QString route)
{
    QStringList history = m_settingsStore->getValueAsStringList(service::keys::outboundruleHistory);
    history.removeOne(route);
    while (history.size() >= HistoryLength)
        history.removeLast();
    history.prepend(route);
    m_settingsStore->setStringList(service::keys::outboundruleHistory, history);
    account()->outboundRuleListThreeProxyModel()->setOrderList(history);
    m_outboundService->setOutboundRoute(route);
}

} // namespace ui
