#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>

namespace data {
class Account;
class RosterItem;
} // namespace data

namespace data::roster {

// The roster of the signed-in user.
// Minimal until its subsystem lands: it holds the items and finds, adds and hides them.
class RosterList : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit RosterList(data::Account* parent);
    ~RosterList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    QList<QSharedPointer<data::RosterItem>> items() const { return m_items; }
    QSharedPointer<data::RosterItem> findItem(const QString& name) const;
    void addItem(const QSharedPointer<data::RosterItem>& item);
    void clear();
    // Marks the item of that name hidden; it stays in the list.
    void removeItem(const QString& name);

signals:
    void itemAdded(QSharedPointer<data::RosterItem> item);

private:
    QList<QSharedPointer<data::RosterItem>> m_items;
};

} // namespace data::roster
