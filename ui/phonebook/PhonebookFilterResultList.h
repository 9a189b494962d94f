#pragma once

#include "data/phonebook/PhonebookEntry.h"

#include <QAbstractListModel>

// The entries a phonebook search found, in the server's order; `state` tells whether an answer is
// still awaited.
class PhonebookFilterResultList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged FINAL)

public:
    enum State { PhonebookFiltering = 0, PhonebookReady = 1 };
    Q_ENUM(State)
    enum Roles { PhonebookEntryRole = Qt::UserRole, FirstLetterRole, FullNameRole };

    explicit PhonebookFilterResultList(QObject* parent = nullptr);
    ~PhonebookFilterResultList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void clear();
    void addSearchResults(const QList<data::PhonebookEntryPtr>& entries);
    // Removes the last row whose entry has this resource name.
    void removeByName(const QString& name);
    QList<data::PhonebookEntryPtr> entries() const { return m_entries; }

    State state() const { return m_state; }
    void setState(const State& state);

signals:
    void stateChanged();

private:
    QList<data::PhonebookEntryPtr> m_entries;
    State m_state = PhonebookReady;
};
