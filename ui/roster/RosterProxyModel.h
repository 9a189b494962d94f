#pragma once

#include "data/roster/RosterList.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSharedPointer>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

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
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged FINAL)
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
    // What the order reads of a row that passed the filter, noted while filtering: a sort compares
    // each row with a dozen others and should not copy dates and names, or fold the case of names,
    // for every comparison. A row passes the filter again whenever its entry changes, before the
    // proxy places it anew.
    struct SortKey
    {
        const data::RosterItem* item = nullptr;
        // The name or, ordered by extension, the number, as the entry holds it, and case-folded:
        // the folded text is made again only when the entry holds another text.
        QString source;
        QString folded;
        qint64 activity = 0;
        bool hasActivity = false;
        bool favorite = false;
    };

    void setSwitch(bool& field, bool value);
    void holdSort();
    void releaseSort();
    bool accepts(const QSharedPointer<data::RosterItem>& item) const;
    bool matchesText(const QSharedPointer<data::RosterItem>& item) const;
    void noteSortKey(int sourceRow, const data::RosterItem* item) const;
    // The key noted for the row, or null when none is noted for the entry the row holds now.
    const SortKey* sortKey(int sourceRow, const data::RosterItem* item) const;
    bool lessThanItems(
        const data::RosterItem* a, const data::RosterItem* b, const SortKey* keyA, const SortKey* keyB) const;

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
    mutable std::vector<SortKey> m_sortKeys;
    // The sort is held while the list announces changes in many ranges (holdSort).
    bool m_sortHeld = false;
    // The rows are placed anew after such changes at most once in manyRowsIntervalMs: the changes
    // of parts that follow one another closely (the details of a long contact list) wait and are
    // placed together, a few times a second rather than once per part.
    static constexpr int manyRowsIntervalMs = 250;
    QTimer m_releaseTimer;
    QElapsedTimer m_lastRelease;
    QList<QMetaObject::Connection> m_listConnections;
};

} // namespace ui
