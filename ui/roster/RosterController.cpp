#include "ui/roster/RosterController.h"

#include "data/Account.h"
#include "data/roster/RosterItem.h"
#include "service/contact/ContactService.h"
#include "service/registry/Registry.h"
#include "service/settings/SettingsKeys.h"
#include "service/store/RosterStore.h"
#include "service/store/SettingsStore.h"
#include "ui/roster/RosterProxyModel.h"

namespace ui {

RosterController::RosterController()
    : m_proxy(new RosterProxyModel(this))
{
    setObjectName(QStringLiteral("RosterController"));
}

RosterController::~RosterController() = default;

void RosterController::initController()
{
    data::Account* account = this->account();
    m_proxy->setRosterList(account->roster());
    const auto settings = getRegistry()->get<service::SettingsStore>();
    connect(account, &data::Account::storeStateChanged, this, [this, account, settings] {
        if (account->storeState() != data::Account::StoreReady)
            return;
        m_proxy->setSortType(static_cast<data::roster::RosterList::SortType>(
            settings->getValueAs<int>(service::keys::rosterSortType, data::roster::RosterList::ByName)));
        emit sortTypeChanged();
        reload();
    });
    if (getRegistry()->has<service::ContactService>()) {
        connect(getRegistry()->get<service::ContactService>().data(),
            &service::ContactService::contactsUpdated, this, &RosterController::reload);
    }
    connect(account->roster(), &data::roster::RosterList::itemAdded, m_proxy,
        &RosterProxyModel::invalidateListFilter);
}

void RosterController::reload()
{
    if (account()->storeState() != data::Account::StoreReady
        || !getRegistry()->has<service::store::RosterStore>())
        return;
    account()->roster()->init(getRegistry()->get<service::store::RosterStore>()->selectAllRosterItems());
}

int RosterController::sortType() const
{
    return int(m_proxy->sortType());
}

void RosterController::setSortType(int sortType)
{
    if (sortType == int(m_proxy->sortType()))
        return;
    m_proxy->setSortType(static_cast<data::roster::RosterList::SortType>(sortType));
    getRegistry()->get<service::SettingsStore>()->setInt(service::keys::rosterSortType, sortType);
    emit sortTypeChanged();
}

QString RosterController::filter() const
{
    return m_proxy->filter();
}

void RosterController::setFilter(const QString& filter)
{
    if (filter == m_proxy->filter())
        return;
    m_proxy->setFilter(filter);
    if (getRegistry()->has<service::ContactService>()) {
        const QSet<QString> names = filter.trimmed().isEmpty()
            ? QSet<QString>()
            : account()->roster()->itemNamesMatchingFilter(filter, FilterSubscriptionLimit);
        getRegistry()->get<service::ContactService>()->replaceSubs(
            service::ContactService::RosterFilter, names);
    }
    emit filterChanged();
}

void RosterController::setOnlyOnline(bool onlyOnline)
{
    if (m_onlyOnline == onlyOnline)
        return;
    m_onlyOnline = onlyOnline;
    m_proxy->setPredicate(onlyOnline ? RosterProxyModel::Predicate(
                              [](QSharedPointer<data::RosterItem> item) { return item->presence() < 2; })
                                     : RosterProxyModel::Predicate());
    emit onlyOnlineChanged();
}

void RosterController::setVisibleNames(const QStringList& names)
{
    if (!getRegistry()->has<service::ContactService>())
        return;
    getRegistry()->get<service::ContactService>()->replaceSubs(
        service::ContactService::RosterViewPort, QSet<QString>(names.cbegin(), names.cend()));
}

} // namespace ui
