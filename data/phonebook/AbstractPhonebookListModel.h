#pragma once

#include "data/phonebook/PhonebookEntry.h"

#include <QAbstractListModel>
#include <QMultiHash>

namespace data {

// The entries of a phonebook with their fetch state, the row the view shows first, and a map from
// every telephone number (canonical and short form) to its entries.
class AbstractPhonebookListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(PhonebookState state READ state NOTIFY stateChanged FINAL)
    Q_PROPERTY(
        int scrollPosition READ scrollPosition WRITE setScrollPosition NOTIFY scrollPositionChanged FINAL)

public:
    enum PhonebookState { FetchingPhonebook = 0, PhonebookIsReady = 1 };
    Q_ENUM(PhonebookState)
    // PhonebookEntryRole: the entry again, under the name the filter's and the search's hits give it.
    enum Roles { ItemRole = Qt::UserRole, FirstLetterRole, PhonebookEntryRole };

    explicit AbstractPhonebookListModel(QObject* parent = nullptr);
    ~AbstractPhonebookListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    virtual int scrollPosition() const = 0;
    virtual void setScrollPosition(int position) = 0;
    // Replaces the entries and rebuilds the number map.
    virtual void setEntries(const QList<PhonebookEntryPtr>& entries);
    virtual void clear();

    PhonebookState state() const { return m_state; }
    void setState(const PhonebookState& state);

    QList<PhonebookEntryPtr> phonebookEntries() const { return m_entries; }
    QMultiHash<QString, PhonebookEntryPtr> numberMap() const { return m_numberMap; }

signals:
    void stateChanged();
    void selectedEntryChanged(data::PhonebookEntryPtr entry);
    void scrollPositionChanged();
    void doFetchFromPosition(int position);
    void doFetchFromLetter(QChar letter);
    void entriesChanged();

protected:
    // The roles of one entry.
    static QVariant entryData(const PhonebookEntryPtr& entry, int role);

    QList<PhonebookEntryPtr> m_entries;

private:
    PhonebookState m_state = FetchingPhonebook;
    QMultiHash<QString, PhonebookEntryPtr> m_numberMap;
};

} // namespace data
