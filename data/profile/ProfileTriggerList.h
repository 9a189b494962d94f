#pragma once

#include "data/profile/AbstractProfileTrigger.h"

#include <QAbstractListModel>
#include <QList>

namespace data::profile {

// The triggers of one profile. The list shares the ownership of its triggers.
class ProfileTriggerList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        TriggerRole = Qt::UserRole,
        DisplayNameRole,
    };

    explicit ProfileTriggerList(QObject* parent = nullptr);
    ~ProfileTriggerList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void addProfileTrigger(const ProfileTriggerPtr& trigger);
    // Replaces the trigger with the same id in place, or appends it. A trigger that a shared
    // pointer already owns keeps that one owner.
    void addOrUpdateProfileTrigger(AbstractProfileTrigger* trigger);
    void removeProfileTriggerById(QUuid id);
    QList<ProfileTriggerPtr> allProfileTriggers() const { return m_triggers; }
    void clear();

Q_SIGNALS:
    void profileDataChanged();

private:
    QList<ProfileTriggerPtr> m_triggers;
};

} // namespace data::profile
