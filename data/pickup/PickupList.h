#pragma once

#include "data/pickup/PickupEntry.h"

#include <QAbstractListModel>
#include <QList>

namespace data {
class SignedInUser;
}

namespace data::pickup {

// The colleagues' ringing calls that the user may pick up, in the order of arrival.
class PickupList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { PickupEntryRole = Qt::UserRole };

    explicit PickupList(data::SignedInUser* parent);
    ~PickupList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void newPickupEntry(PickupEntryPtr entry);
    // Removes the first entry with the event id; the entry hears gone() while its row goes.
    void pickupGone(const QString& eventId);
    Q_INVOKABLE QVariant pickupEntryForEventId(QString eventId) const;
    QList<PickupEntryPtr> entries() const { return m_entries; }

Q_SIGNALS:
    void entryAdded(data::pickup::PickupEntryPtr newEntry);

private Q_SLOTS:
    void clearData();

private:
    QList<PickupEntryPtr> m_entries;
};

} // namespace data::pickup
