#pragma once

#include "data/journal/AbstractFilterOptions.h"

#include <QJsonObject>
#include <QSqlQueryModel>
#include <QTimer>

namespace data {
class SignedInUser;
}

namespace data::ui {

// A call-history list. It runs no SQL itself: every change of its filter is debounced into one
// resetQuery(), which its owner answers by installing the statement a store builds from
// filterOptions(). Each row becomes a journal entry for the views. The lists do not store their
// switches either: they hand them out with saveToDb() and take them back with initFilterOptions().
class AbstractSqlJournal : public QSqlQueryModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged FINAL)
    Q_PROPERTY(
        int directionIndex READ directionIndex WRITE setDirectionIndex NOTIFY filterOptionsChanged FINAL)
    Q_PROPERTY(int outcomeIndex READ outcomeIndex WRITE setOutcomeIndex NOTIFY filterOptionsChanged FINAL)
    Q_PROPERTY(int typeIndex READ typeIndex WRITE setTypeIndex NOTIFY filterOptionsChanged FINAL)
    Q_PROPERTY(bool showAll READ showAll WRITE setShowAll NOTIFY filterOptionsChanged FINAL)
    Q_PROPERTY(bool showCompletedElsewhere READ showCompletedElsewhere WRITE setShowCompletedElsewhere NOTIFY
            filterOptionsChanged FINAL)
    Q_PROPERTY(
        bool showVoicemails READ showVoicemails WRITE setShowVoicemails NOTIFY filterOptionsChanged FINAL)
    Q_PROPERTY(
        bool showTransfered READ showTransfered WRITE setShowTransfered NOTIFY filterOptionsChanged FINAL)
    Q_PROPERTY(
        bool showSystemCalls READ showSystemCalls WRITE setShowSystemCalls NOTIFY filterOptionsChanged FINAL)
    Q_PROPERTY(bool showWhatsAppMessages READ showWhatsAppMessages WRITE setShowWhatsAppMessages NOTIFY
            filterOptionsChanged FINAL)
    Q_PROPERTY(bool showAllTeamCalls READ showAllTeamCalls WRITE setShowAllTeamCalls NOTIFY
            filterOptionsChanged FINAL)
    Q_PROPERTY(bool showFaxes READ showFaxes WRITE setShowFaxes NOTIFY filterOptionsChanged FINAL)

public:
    enum Roles { JournalEntryRole = Qt::UserRole, DateRole };

    explicit AbstractSqlJournal(data::SignedInUser* parent);
    ~AbstractSqlJournal() override;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }
    AbstractFilterOptions filterOptions() const { return m_options; }
    QString className() const;

    QString filter() const { return m_options.filter; }
    void setFilter(const QString& filter);

    // The three pairs as one choice each: 0 the first of the pair, 1 the second, 2 both
    // (accepted/missed, incoming/outgoing, internal/external).
    int directionIndex() const { return indexOf(m_options.showIncoming, m_options.showOutgoing); }
    void setDirectionIndex(int index);
    int outcomeIndex() const { return indexOf(m_options.showAccepted, m_options.showMissed); }
    void setOutcomeIndex(int index);
    int typeIndex() const { return indexOf(m_options.showInternal, m_options.showExternal); }
    void setTypeIndex(int index);
    // A pair that has lost both its flags shows both again.
    void updateOutcomeIndex();
    void updateDirectionIndex();
    void updateTypeIndex();

    // The pairs flag by flag: switching off the only flag left on turns both on.
    bool showIncoming() const { return m_options.showIncoming; }
    void setShowIncoming(bool show);
    bool showOutgoing() const { return m_options.showOutgoing; }
    void setShowOutgoing(bool show);
    bool showMissed() const { return m_options.showMissed; }
    void setShowMissed(bool show);
    bool showAccepted() const { return m_options.showAccepted; }
    void setShowAccepted(bool show);
    bool showInternal() const { return m_options.showInternal; }
    void setShowInternal(bool show);
    bool showExternal() const { return m_options.showExternal; }
    void setShowExternal(bool show);

    bool showAll() const { return m_options.showAll; }
    virtual void setShowAll(bool show);
    bool showSystemCalls() const { return m_options.showSystemCalls; }
    void setShowSystemCalls(bool show);
    bool showWhatsAppMessages() const { return m_options.showWhatsAppMessages; }
    void setShowWhatsAppMessages(bool show);
    bool showAllTeamCalls() const { return m_options.showAllTeamCalls; }
    void setShowAllTeamCalls(bool show);
    // Completed elsewhere, voicemails, transfers and faxes cannot be hidden: these setters turn the
    // flag on whatever they are given.
    bool showCompletedElsewhere() const { return m_options.showCompletedElsewhere; }
    void setShowCompletedElsewhere(bool show);
    bool showVoicemails() const { return m_options.showVoicemails; }
    void setShowVoicemails(bool show);
    bool showTransfered() const { return m_options.showTransfered; }
    void setShowTransfered(bool show);
    bool showFaxes() const { return m_options.showFaxes; }
    void setShowFaxes(bool show);

    // Every flag on, no search text, no excluded team.
    void resetFilterOptions();
    // The options a new journal starts with. Nothing is shown yet, so nothing is refreshed: the
    // owner installs the query once the store is ready (a refresh armed here came 100 ms later,
    // in the middle of the first synchronisation).
    void startWithDefaultFilterOptions();
    // The switches as saveToDb() handed them out.
    virtual void initFilterOptions(const QJsonObject& json) = 0;
    // Asks for the query again at once.
    void reset(bool resetUI);
    // Whether the list holds the entry of that name; rows not fetched yet count as holding it.
    Q_INVOKABLE bool mayList(const QString& name) const;
    // Whether the list (of WhatsApp conversations) holds the conversation with that number of the
    // team that the target names; a new message makes another entry its row, the conversation
    // stays. Rows not fetched yet count as holding it.
    Q_INVOKABLE bool mayListConversation(const QString& number, const QString& target) const;

    // The debounce of filter changes; tests shorten it.
    QTimer* invalidationTimer() { return &m_invalidation; }

public Q_SLOTS:
    // The view's "Reset filter": every switch on.
    void resetFilter();

Q_SIGNALS:
    void countChanged();
    void filterChanged();
    void filterOptionsChanged();
    void resetQuery();
    void queryChanged(bool resetUI = false);
    // The switches to store, as initFilterOptions() reads them.
    void saveToDb(const QJsonObject& json);
    void showAllTeams();

protected:
    AbstractFilterOptions& options() { return m_options; }
    void setExcludedTeams(const QStringList& teams) { m_options.excludedTeams = teams; }
    // Turns every flag on through its setter.
    void showEverything();
    // Whether every stored flag is on.
    bool everyFlagOn() const;
    // The twelve stored flags.
    QJsonObject flagsJson() const;
    // Applies the stored flags of `json`; a flag it lacks stays as it is. Each pair is applied as a
    // whole, so the result does not depend on the pair the list showed before.
    void applyFlags(const QJsonObject& json);

private Q_SLOTS:
    void restartInvalidationTimer();

private:
    static int indexOf(bool first, bool second) { return first == second ? 2 : (first ? 0 : 1); }
    // Writes an index back to its pair; returns whether the pair changed.
    static bool writeIndex(int index, bool& first, bool& second);
    void setPairFlag(bool& flag, bool value, bool& first, bool& second);

    data::SignedInUser* m_account;
    AbstractFilterOptions m_options;
    QTimer m_invalidation;
};

} // namespace data::ui
