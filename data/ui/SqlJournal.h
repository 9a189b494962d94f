#pragma once

#include "data/journal/AbstractFilterOptions.h"

#include <QJsonObject>
#include <QSqlQueryModel>
#include <QTimer>

namespace data {
class Account;
}

namespace data::ui {

// The account's call history as a list. It runs no SQL itself: a change of its filter is debounced
// into one resetQuery(), which its owner (the journal service) answers by installing the statement
// the journal store builds from filterOptions(). Each row becomes a journal entry for the views.
// Every change of the filter hands the switches to saveToDb() for the owner to store.
class SqlJournal : public QSqlQueryModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(int directionIndex READ directionIndex WRITE setDirectionIndex NOTIFY filterOptionsChanged)
    Q_PROPERTY(int outcomeIndex READ outcomeIndex WRITE setOutcomeIndex NOTIFY filterOptionsChanged)
    Q_PROPERTY(int typeIndex READ typeIndex WRITE setTypeIndex NOTIFY filterOptionsChanged)
    Q_PROPERTY(bool showSystemCalls READ showSystemCalls WRITE setShowSystemCalls NOTIFY filterOptionsChanged)
    Q_PROPERTY(bool showVoicemails READ showVoicemails WRITE setShowVoicemails NOTIFY filterOptionsChanged)

public:
    enum Roles { JournalEntryRole = Qt::UserRole, DateRole };

    explicit SqlJournal(data::Account* parent);
    ~SqlJournal() override;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }
    AbstractFilterOptions filterOptions() const { return m_options; }

    QString filter() const { return m_options.filter; }
    void setFilter(const QString& filter);
    // 0 the first of the pair, 1 the second, 2 both (accepted/missed, incoming/outgoing,
    // internal/external).
    int directionIndex() const { return indexOf(m_options.showIncoming, m_options.showOutgoing); }
    void setDirectionIndex(int index);
    int outcomeIndex() const { return indexOf(m_options.showAccepted, m_options.showMissed); }
    void setOutcomeIndex(int index);
    int typeIndex() const { return indexOf(m_options.showInternal, m_options.showExternal); }
    void setTypeIndex(int index);
    bool showSystemCalls() const { return m_options.showSystemCalls; }
    void setShowSystemCalls(bool show);
    bool showVoicemails() const { return m_options.showVoicemails; }
    void setShowVoicemails(bool show);
    void setExcludedTeams(const QStringList& teams);

    // Every switch on, no text.
    Q_INVOKABLE void resetFilter();
    // Restores the stored switches; a member the object lacks keeps its switch, a value that is no
    // boolean reads as false.
    virtual void initFilterOptions(const QJsonObject& json);
    QJsonObject filterOptionsJson() const;
    // Asks for the query again at once.
    void reset(bool resetUI);

    // The debounce of filter changes; tests shorten it.
    QTimer* invalidationTimer() { return &m_invalidation; }

Q_SIGNALS:
    void countChanged();
    void filterChanged();
    void filterOptionsChanged();
    void resetQuery();
    void queryChanged(bool resetUI = false);
    // The filter changed: the owner stores the switches.
    void saveToDb(const QJsonObject& json);

protected:
    AbstractFilterOptions& options() { return m_options; }
    // Announces a change of the options (debounced into one resetQuery()).
    void changed();
    // Sets the switches the object names.
    void applyFilterOptions(const QJsonObject& json);

private:
    static int indexOf(bool first, bool second) { return first == second ? 2 : (first ? 0 : 1); }
    void updateShowAll();

    data::Account* m_account;
    AbstractFilterOptions m_options;
    QTimer m_invalidation;
};

} // namespace data::ui
