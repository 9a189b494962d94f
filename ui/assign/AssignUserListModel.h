#pragma once

#include "ui/assign/AssignUser.h"
#include "ui/assign/AssignUserListProxyModel.h"

#include <QAbstractListModel>
#include <QList>
#include <QVariantList>

namespace data {
class ParticipantListModel;
namespace roster {
class RosterList;
}
} // namespace data

namespace ui {

// The user pick list of the group views: the PBX users of the roster who do not take part yet,
// filtered by name through `filteredUsers`, each with a tick; `usersToAdd` counts the ticks.
class AssignUserListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString userFilter READ userFilter WRITE setUserFilter NOTIFY userFilterChanged)
    Q_PROPERTY(ui::AssignUserListProxyModel* filteredUsers READ filteredUsers CONSTANT)
    Q_PROPERTY(int usersToAdd READ usersToAdd NOTIFY usersToAddChanged)

public:
    enum Roles { AssignUserRole = Qt::UserRole };

    explicit AssignUserListModel(QObject* parent = nullptr);
    ~AssignUserListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString userFilter() const { return m_proxy->filterText(); }
    void setUserFilter(const QString& filter);
    AssignUserListProxyModel* filteredUsers() const { return m_proxy; }
    int usersToAdd() const { return m_usersToAdd; }

    Q_INVOKABLE void clear();
    // The users of the roster, without those among the participants when they are given.
    Q_INVOKABLE void reset(data::roster::RosterList* roster, data::ParticipantListModel* assigned);
    // The names of the ticked users, in the list's order, shown or not.
    Q_INVOKABLE QVariantList getUsersToAdd() const;

Q_SIGNALS:
    void userFilterChanged();
    void usersToAddChanged();

private:
    void onShouldAddChanged(const QWeakPointer<AssignUser>& user);

    QList<AssignUserPtr> m_rows;
    AssignUserListProxyModel* m_proxy = nullptr;
    int m_usersToAdd = 0;
};

} // namespace ui
