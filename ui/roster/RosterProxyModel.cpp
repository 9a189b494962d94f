#include "ui/roster/RosterProxyModel.h"

#include "data/queue/TeamEntry.h"
#include "data/queue/TeamPresence.h"
#include "data/roster/RosterItem.h"

#include <algorithm>
#include <utility>

namespace ui {

namespace {

QSharedPointer<data::RosterItem> itemOf(const QModelIndex& index)
{
    return index.data(data::roster::RosterList::SharedRosterItemRole)
        .value<QSharedPointer<data::RosterItem>>();
}

// One short token of digits looks like an extension: phonebook entries are not proposed for it.
bool looksLikeExtension(const QStringList& tokens)
{
    if (tokens.size() != 1 || tokens.first().size() > 5)
        return false;
    for (const QChar c : tokens.first()) {
        if (!(c.isDigit() && (c.unicode() >= 0x80 || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))))
            return false;
    }
    return true;
}

// A team in which the signed-in user is an agent, or null.
QSharedPointer<data::TeamEntry> memberTeam(const QSharedPointer<data::RosterItem>& item)
{
    QSharedPointer<data::TeamEntry> team = item->isTeam() ? item.dynamicCast<data::TeamEntry>() : nullptr;
    if (!team || team->presencePtr()->agentState() == data::TeamPresence::AgentNotMember)
        return {};
    return team;
}

} // namespace

RosterProxyModel::RosterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
    m_releaseTimer.setSingleShot(true);
    connect(&m_releaseTimer, &QTimer::timeout, this, &RosterProxyModel::releaseSort);
}

RosterProxyModel::~RosterProxyModel() = default;

void RosterProxyModel::setRosterList(data::roster::RosterList* rosterList)
{
    for (const QMetaObject::Connection& connection : std::as_const(m_listConnections))
        disconnect(connection);
    m_listConnections.clear();
    // Another list while the sort is held: the release would not come.
    m_releaseTimer.stop();
    if (std::exchange(m_sortHeld, false))
        setDynamicSortFilter(true);
    m_rosterList = rosterList;
    m_sortKeys.clear();
    setSourceModel(rosterList);
    if (rosterList) {
        // Rows that go take their notes along: a row filled again is filtered, and noted, anew.
        const auto forget = [this] { m_sortKeys.clear(); };
        m_listConnections = { connect(rosterList, &QAbstractItemModel::modelReset, this, forget),
            connect(rosterList, &QAbstractItemModel::rowsRemoved, this, forget),
            connect(
                rosterList, &data::roster::RosterList::manyRowsChanging, this, &RosterProxyModel::holdSort),
            connect(rosterList, &data::roster::RosterList::manyRowsChanged, this,
                &RosterProxyModel::releaseSort) };
    }
    invalidateList();
}

QVariant RosterProxyModel::firstItem() const
{
    if (rowCount() == 0)
        return {};
    return index(0, 0).data(data::roster::RosterList::RosterItemRole);
}

void RosterProxyModel::setSortType(data::roster::RosterList::SortType sortType)
{
    if (m_sortType == sortType)
        return;
    m_sortType = sortType;
    // The noted texts are those of the former order.
    m_sortKeys.clear();
    invalidate();
    emit sortTypeChanged();
}

void RosterProxyModel::setFilter(const QString& filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    m_tokens = data::roster::RosterList::splitFilter(filter);
    m_extensionLike = looksLikeExtension(m_tokens);
    // A new text often swaps thousands of rows scattered over the list. Filtering it row range by
    // row range costs the proxy a pass over its whole mapping per range and the views a signal
    // per range; filtering and ordering afresh is one pass and one layout change, with the same rows
    // in the same order.
    invalidateList();
    emit filterChanged();
}

void RosterProxyModel::setPredicate(const Predicate& predicate)
{
    m_predicate = predicate;
    invalidateListFilter();
}

void RosterProxyModel::setSwitch(bool& field, bool value)
{
    if (field == value)
        return;
    field = value;
    invalidateList();
}

void RosterProxyModel::setDoorbellsEnabled(bool enabled)
{
    setSwitch(m_doorbellsEnabled, enabled);
}

void RosterProxyModel::setExtensionSwitchesEnabled(bool enabled)
{
    setSwitch(m_extensionSwitchesEnabled, enabled);
}

void RosterProxyModel::setOnlyGroupsEnabled(bool enabled)
{
    setSwitch(m_onlyGroupsEnabled, enabled);
}

void RosterProxyModel::setGroupsEnabled(bool enabled)
{
    setSwitch(m_groupsEnabled, enabled);
}

void RosterProxyModel::setOnlyDynamicTeams(bool enabled)
{
    if (m_onlyDynamicTeams == enabled)
        return;
    m_onlyDynamicTeams = enabled;
    emit onlyDynamicTeamsChanged();
    invalidateList();
}

void RosterProxyModel::setOnlyWabaTeams(bool enabled)
{
    setSwitch(m_onlyWabaTeams, enabled);
}

void RosterProxyModel::setOnlyTransferTargets(bool enabled)
{
    setSwitch(m_onlyTransferTargets, enabled);
}

// Changes in many ranges of rows at once: re-placing the rows of each range costs the proxy a
// pass over its mapping and the views a layout change (every shown row updated) per range. Held,
// the changed rows are only passed on as changed; at the end every row is filtered anew (which
// notes its sort key) and the list sorted once, one layout change.
void RosterProxyModel::holdSort()
{
    if (!dynamicSortFilter())
        return;
    m_sortHeld = true;
    setDynamicSortFilter(false);
}

void RosterProxyModel::releaseSort()
{
    if (!m_sortHeld)
        return;
    if (m_lastRelease.isValid() && m_lastRelease.elapsed() < manyRowsIntervalMs) {
        if (!m_releaseTimer.isActive())
            m_releaseTimer.start(int(manyRowsIntervalMs - m_lastRelease.elapsed()));
        return;
    }
    m_releaseTimer.stop();
    m_lastRelease.start();
    m_sortHeld = false;
    invalidateFilter();
    setDynamicSortFilter(true);
}

void RosterProxyModel::invalidateListFilter()
{
    invalidateFilter();
    sort(0, Qt::AscendingOrder);
}

void RosterProxyModel::invalidateList()
{
    invalidate();
    sort(0, Qt::AscendingOrder);
}

bool RosterProxyModel::matchesText(const QSharedPointer<data::RosterItem>& item) const
{
    return data::roster::RosterList::matchesFilter(item, m_tokens);
}

bool RosterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const bool fromList = m_rosterList && sourceModel() == m_rosterList.data();
    QSharedPointer<data::RosterItem> holder;
    if (!fromList)
        holder = itemOf(sourceModel()->index(sourceRow, 0, sourceParent));
    const QSharedPointer<data::RosterItem>& item = fromList ? m_rosterList->itemAt(sourceRow) : holder;
    if (!accepts(item))
        return false;
    // The roster list tells of every change of the flag and the activity with a row change, which
    // brings the row here again before it is placed; other sources are read afresh on each compare.
    if (fromList)
        noteSortKey(sourceRow, item.data());
    return true;
}

bool RosterProxyModel::accepts(const QSharedPointer<data::RosterItem>& item) const
{
    if (!item || item->isAiAgent())
        return false;
    if (m_onlyTransferTargets) {
        if (!item->isGroup() && !item->isUser())
            return false;
        return m_filter.isEmpty() || matchesText(item);
    }
    if (item->isHidden())
        return false;
    if ((!m_doorbellsEnabled && item->isDoorbell())
        || (!m_extensionSwitchesEnabled && item->isExtensionSwitch()))
        return false;
    if (m_onlyWabaTeams) {
        const QSharedPointer<data::TeamEntry> team = memberTeam(item);
        return team && team->hasWaba();
    }
    if (m_onlyDynamicTeams) {
        const QSharedPointer<data::TeamEntry> team = memberTeam(item);
        if (!team || !team->presencePtr()->dynamic())
            return false;
    }
    if (m_onlyGroupsEnabled && !item->isGroup())
        return false;
    if (!m_filter.isEmpty()) {
        if (m_extensionLike && item->isPhonebookEntry())
            return false;
        if (!matchesText(item))
            return false;
    }
    return m_predicate ? m_predicate(item) : true;
}

void RosterProxyModel::noteSortKey(int sourceRow, const data::RosterItem* item) const
{
    if (sourceRow < 0)
        return;
    if (size_t(sourceRow) >= m_sortKeys.size())
        m_sortKeys.resize(std::max(size_t(m_rosterList->rowCount()), size_t(sourceRow) + 1));
    SortKey& key = m_sortKeys[size_t(sourceRow)];
    key.item = item;
    key.favorite = item->isFavorite();
    QString text
        = m_sortType == data::roster::RosterList::ByExtension ? item->phoneNumber() : item->fullName();
    // The noted text holds its buffer, which so stays as it is: the same buffer is the same text.
    if (text.constData() != key.source.constData() || text.size() != key.source.size()) {
        key.folded = text.toCaseFolded();
        key.source = std::move(text);
    }
    const QDateTime activity = item->lastActivity();
    key.hasActivity = activity.isValid();
    key.activity = key.hasActivity ? activity.toMSecsSinceEpoch() : 0;
}

const RosterProxyModel::SortKey* RosterProxyModel::sortKey(int sourceRow, const data::RosterItem* item) const
{
    if (sourceRow < 0 || size_t(sourceRow) >= m_sortKeys.size())
        return nullptr;
    const SortKey& key = m_sortKeys[size_t(sourceRow)];
    return key.item == item ? &key : nullptr;
}

bool RosterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (!left.isValid())
        return true;
    if (!right.isValid())
        return false;
    if (m_rosterList && left.model() == m_rosterList.data() && right.model() == left.model()) {
        const data::RosterItem* a = m_rosterList->itemAt(left.row()).data();
        const data::RosterItem* b = m_rosterList->itemAt(right.row()).data();
        if (a && b)
            return lessThanItems(a, b, sortKey(left.row(), a), sortKey(right.row(), b));
    } else {
        const QSharedPointer<data::RosterItem> a = itemOf(left);
        const QSharedPointer<data::RosterItem> b = itemOf(right);
        if (a && b)
            return lessThanItems(a.data(), b.data(), nullptr, nullptr);
    }
    return QVariant::compare(left.data(data::roster::RosterList::SharedRosterItemRole),
               right.data(data::roster::RosterList::SharedRosterItemRole))
        == QPartialOrdering::Less;
}

bool RosterProxyModel::lessThanItems(
    const data::RosterItem* a, const data::RosterItem* b, const SortKey* keyA, const SortKey* keyB) const
{
    const bool favoriteA = keyA ? keyA->favorite : a->isFavorite();
    const bool favoriteB = keyB ? keyB->favorite : b->isFavorite();
    if (favoriteA != favoriteB)
        return favoriteA;
    // Case-folded texts compare in the order of a case-insensitive comparison of the texts.
    const bool noted = keyA && keyB;
    const auto byName = [a, b, keyA, keyB, noted] {
        return noted ? keyA->folded < keyB->folded
                     : a->fullName().compare(b->fullName(), Qt::CaseInsensitive) < 0;
    };
    switch (m_sortType) {
    case data::roster::RosterList::ByName:
        return byName();
    case data::roster::RosterList::ByExtension:
        return noted ? keyA->folded < keyB->folded
                     : a->phoneNumber().compare(b->phoneNumber(), Qt::CaseInsensitive) < 0;
    case data::roster::RosterList::ByRecent:
        if (noted) {
            if (keyA->hasActivity && keyB->hasActivity && keyA->activity != keyB->activity)
                return keyA->activity > keyB->activity;
            return byName();
        } else {
            const QDateTime leftActivity = a->lastActivity();
            const QDateTime rightActivity = b->lastActivity();
            if (leftActivity.isValid() && rightActivity.isValid() && leftActivity != rightActivity)
                return leftActivity > rightActivity;
            return byName();
        }
    }
    return false;
}

} // namespace ui
