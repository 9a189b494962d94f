#pragma once

#include "data/profile/AbstractProfileAction.h"

#include <QAbstractListModel>
#include <QList>

namespace data::profile {

// The ordered actions that a profile runs on entering or on leaving it. The list shares the
// ownership of its actions.
class ProfileActionList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        ProfileActionRole = Qt::UserRole,
        DisplayNameRole,
        DescriptionRole,
        IconRole,
    };

    explicit ProfileActionList(QObject* parent = nullptr);
    ~ProfileActionList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void addProfileAction(const ProfileActionPtr& action);
    // Replaces the action with the same id in place, or appends it. An action that a shared
    // pointer already owns keeps that one owner.
    void addOrUpdateProfileAction(AbstractProfileAction* action);
    QList<ProfileActionPtr> allActions() const { return m_actions; }
    void clear();

public Q_SLOTS:
    void removeProfileAction(data::profile::AbstractProfileAction* profileAction);
    void removeProfileActionById(QUuid id);
    void move(int from, int to);

Q_SIGNALS:
    void profileDataChanged();

private:
    void removeRow(int row);

    QList<ProfileActionPtr> m_actions;
};

} // namespace data::profile
