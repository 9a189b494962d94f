#include "data/roster/TeamEntry.h"

#include "data/roster/NameUtils.h"

#include <QSqlRecord>

namespace data {

TeamEntry::TeamEntry(const QString& id)
    : RosterItem(id)
{ }

TeamEntry::~TeamEntry() = default;

QSharedPointer<TeamEntry> TeamEntry::newShared(const QString& name)
{
    QSharedPointer<TeamEntry> team(new TeamEntry(NameUtils::idFromName(name)));
    team->setName(name);
    return team;
}

void TeamEntry::fromRecord(const QSqlRecord& record)
{
    RosterItem::fromRecord(record);
    setHasWaba(record.value(QStringLiteral("has_waba")).toBool());
}

} // namespace data
