#pragma once

#include "data/sqlmodel/AbstractSqlJournal.h"

namespace data::ui {

class JournalFilterModel;

// The account's call history as a list. Besides the switches of every journal list it lets the user
// hide the calls of single teams (the team filter); its owner is the journal service.
// (Base named in full: the views' type descriptions know a base only by its full name.)
class SqlJournal : public data::ui::AbstractSqlJournal
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/sqlmodel/JournalFilterModel.h")
    Q_PROPERTY(data::ui::JournalFilterModel* journalFilterModel READ journalFilterModel CONSTANT FINAL)

public:
    explicit SqlJournal(data::SignedInUser* parent);
    ~SqlJournal() override;

    JournalFilterModel* journalFilterModel() const { return m_teamFilter; }

    // A team's switch in the team filter.
    Q_INVOKABLE void updateTeamEntry(const QString& name, bool checked);
    // The switches and the teams' switches as saveToDb() handed them out.
    void initFilterOptions(const QJsonObject& json) override;
    void initTeamOption(const QString& name, bool checked);
    // Checks every team.
    void showAllTeams();
    void setShowAll(bool show) override;

private:
    void save();

    JournalFilterModel* m_teamFilter;
};

} // namespace data::ui
