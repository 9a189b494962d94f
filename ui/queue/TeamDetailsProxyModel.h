#pragma once

#include "data/queue/TeamMembers.h"

#include <QPointer>
#include <QSortFilterProxyModel>

namespace data::queue {
class TeamMember;
}

namespace ui {

// A team's members for the views: available agents first, then paused, logged-out agents and
// non-members, each group by name.
class TeamDetailsProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(data::queue::TeamMembers* members READ members WRITE setMembers NOTIFY membersChanged)

public:
    explicit TeamDetailsProxyModel(QObject* parent = nullptr);
    ~TeamDetailsProxyModel() override;

    data::queue::TeamMembers* members() const { return m_members; }
    void setMembers(data::queue::TeamMembers* members);
    data::queue::TeamMember* indexToMember(const QModelIndex& sourceIndex) const;

signals:
    void membersChanged();

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QPointer<data::queue::TeamMembers> m_members;
};

} // namespace ui
