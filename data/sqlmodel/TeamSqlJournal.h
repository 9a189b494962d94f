#pragma once

#include "data/sqlmodel/AbstractSqlJournal.h"

namespace data::ui {

// The call history of one call-centre team: the list of the selected team, with its own filter. Like
// the account's list it runs no SQL; its owner (the journal controller) installs the statement that
// the journal store builds for the team, whose name goes into the statement as a bound value.
// (Base named in full: the views' type descriptions know a base only by its full name.)
class TeamSqlJournal : public data::ui::AbstractSqlJournal
{
    Q_OBJECT

public:
    explicit TeamSqlJournal(data::SignedInUser* parent);
    ~TeamSqlJournal() override;

    // The team's resource name ("queues/queue-7").
    QString teamName() const { return filterOptions().teamName; }
    void setTeamName(const QString& name);

    // The switches as stored for the team; an empty object turns every switch on.
    void initFilterOptions(const QJsonObject& json) override;

Q_SIGNALS:
    void teamNameChanged();

private:
    void save();
};

} // namespace data::ui
