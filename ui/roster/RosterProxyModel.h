#pragma once

#include "data/roster/RosterList.h"

#include <QPointer>
#include <QSharedPointer>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <functional>

namespace data {
class RosterItem;
}

namespace ui {

// The sorted and filtered view of the account's roster behind every roster-based list: favourites
// first, then by name, extension or recent activity; AI agents never show. Switches narrow it to
// groups, transfer targets or without doorbells and switches; a free text and a predicate chosen
// by the controller filter further.
class RosterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(
        data::roster::RosterList::SortType sortType READ sortType WRITE setSortType NOTIFY sortTypeChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(bool onlyDynamicTeams READ onlyDynamicTeams NOTIFY onlyDynamicTeamsChanged)

public:
    using Predicate = std::function<bool(QSharedPointer<data::RosterItem>)>;

    explicit RosterProxyModel(QObject* parent = nullptr);
    ~RosterProxyModel() override;

    Q_INVOKABLE void setRosterList(data::roster::RosterList* rosterList);
    Q_INVOKABLE QVariant firstItem() const;

    data::roster::RosterList::SortType sortType() const { return m_sortType; }
    void setSortType(data::roster::RosterList::SortType sortType);
    QString filter() const { return m_filter; }
    void setFilter(const QString& filter);
    void setPredicate(const Predicate& predicate);
    Predicate predicate() const { return m_predicate; }

    bool doorbellsEnabled() const { return m_doorbellsEnabled; }
    Q_INVOKABLE void setDoorbellsEnabled(bool enabled);
    bool extensionSwitchesEnabled() const { return m_extensionSwitchesEnabled; }
    Q_INVOKABLE void setExtensionSwitchesEnabled(bool enabled);
    bool onlyGroupsEnabled() const { return m_onlyGroupsEnabled; }
    Q_INVOKABLE void setOnlyGroupsEnabled(bool enabled);
    bool groupsEnabled() const { return m_groupsEnabled; }
    Q_INVOKABLE void setGroupsEnabled(bool enabled);
    bool onlyDynamicTeams() const { return m_onlyDynamicTeams; }
    Q_INVOKABLE void setOnlyDynamicTeams(bool enabled);
    bool onlyWabaTeams() const { return m_onlyWabaTeams; }
    void setOnlyWabaTeams(bool enabled);
    bool onlyTransferTargets() const { return m_onlyTransferTargets; }
    void setOnlyTransferTargets(bool enabled);

public slots:
    void invalidateListFilter();
    void invalidateList();

signals:
    void sortTypeChanged();
    void filterChanged();
    void onlyDynamicTeamsChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    void setSwitch(bool& field, bool value);
    bool matchesText(const QSharedPointer<data::RosterItem>& item) const;
    const QSharedPointer<data::RosterItem>& sourceItem(
        const QModelIndex& sourceIndex, QSharedPointer<data::RosterItem>& holder) const;

    QPointer<data::roster::RosterList> m_rosterList;
    data::roster::RosterList::SortType m_sortType = data::roster::RosterList::ByRecent;
    QString m_filter;
    // The filter's tokens, split once per change of the text rather than once per row.
    QStringList m_tokens;
    // The tokens are one short number: phonebook entries are not proposed for it.
    bool m_extensionLike = false;
    Predicate m_predicate;
    bool m_doorbellsEnabled = true;
    bool m_extensionSwitchesEnabled = true;
    bool m_onlyGroupsEnabled = false;
    bool m_groupsEnabled = false;
    bool m_onlyDynamicTeams = false;
    bool m_onlyWabaTeams = false;
    bool m_onlyTransferTargets = false;
};

} // namespace ui
