#include "ui/call/OutboundRuleController.h"

#include "data/Account.h"
#include "data/call/LimitedRowsProxyModel.h"
#include "data/device/DeviceList.h"
#include "service/call/OutboundService.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/SettingsKeys.h"
#include "ui/main/MainFormController.h"
#include "util/ui/Callback.h"

namespace ui {

OutboundRuleController::OutboundRuleController(QObject* parent)
    : AbstractController(parent)
{ }

OutboundRuleController::~OutboundRuleController() = default;

void OutboundRuleController::initController()
{
    m_settingsStore = getRegistry()->get<service::SettingsStore>();
    m_outboundService = getRegistry()->get<service::OutboundService>();
    m_mainForm = getRegistry()->get<MainFormController>();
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

void OutboundRuleController::requestCall(data::JournalEntryQmlProxy entryProxy)
{
    const data::JournalEntryPtr entry = entryProxy.shared();
    if (!entry)
        return;
    const data::OutboundRulePtr rule = selectedRule();
    const QSharedPointer<data::Contact> ruleContact = rule ? rule->contact() : nullptr;
    if (!ruleContact) {
        dialAtOnce(entry);
        return;
    }
    if (entry->isFax()) {
        if (m_mainForm)
            emit m_mainForm->selectFaxFile(entry->number());
        return;
    }
    const QString teamName = entry->teamName();
    if (teamName.isEmpty()) {
        if (ruleContact->name().startsWith(QLatin1String("queues/queue-")))
            openCallbackPopup(entry);
        else
            dialAtOnce(entry);
        return;
    }
    if (ruleContact->name() != account()->name()) {
        if (ruleContact->fullName() == teamName)
            dialAtOnce(entry);
        else
            openCallbackPopup(entry);
        return;
    }
    // The user calls as himself although the call ran through a team: ask only when that team
    // has a route of its own. An unanswered query places no call.
    auto* callback = new util::ui::Callback(this);
    const QWeakPointer<data::JournalEntry> weakEntry = entry;
    connect(callback, &util::ui::Callback::success, this, [this, callback, weakEntry]() {
        callback->deleteLater();
        if (const data::JournalEntryPtr alive = weakEntry.toStrongRef())
            openCallbackPopup(alive);
    });
    connect(callback, &util::ui::Callback::failure, this, [this, callback, weakEntry]() {
        callback->deleteLater();
        if (const data::JournalEntryPtr alive = weakEntry.toStrongRef())
            dialAtOnce(alive);
    });
    emit requestRules(teamName, callback);
}

void OutboundRuleController::dialAtOnce(const data::JournalEntryPtr& entry)
{
    // An empty prefix lets the phone-call service apply the active route.
    if (const data::DevicePtr device = account()->devices()->selectedDevice())
        emit device->doDial(entry->number(), QString(), {});
}

void OutboundRuleController::openCallbackPopup(const data::JournalEntryPtr& entry)
{
    if (m_mainForm)
        emit m_mainForm->openPopup(QStringLiteral("qvComponents/OutboundCallbackPopup.qml"),
            { { QStringLiteral("entryProxy"), QVariant::fromValue(data::JournalEntryQmlProxy(entry)) } },
            nullptr);
}

} // namespace ui
