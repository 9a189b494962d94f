#pragma once

#include "migration/step/MigrationStepBase.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qv::migration::step {

// Creates the base tables and rebuilds the data tables without foreign keys.
class Migrate_RemoveForeignKeyConstraints : public MigrationStepBase
{
public:
    static MigrationStepResult migrate(MigrationContext& context);

    static MigrationStepResult createTableSettings(MigrationContext& context);
    static MigrationStepResult createTableVersion(MigrationContext& context);
    static MigrationStepResult dropTables(MigrationContext& context);
    static MigrationStepResult createTableChatmarker(MigrationContext& context);
    static MigrationStepResult createTableChatmessage(MigrationContext& context);
    static MigrationStepResult createTableGroupparticipant(MigrationContext& context);
    static MigrationStepResult createTableRoster(MigrationContext& context);
    static MigrationStepResult createTableJournal(MigrationContext& context);
    static MigrationStepResult createTableRole(MigrationContext& context);
    static MigrationStepResult createTableRosterrole(MigrationContext& context);
    static MigrationStepResult migratePolyHeadsets(MigrationContext& context);
    static MigrationStepResult migrateActions(MigrationContext& context);

    static QString getValueAsString(MigrationContext& context, const QString& key);
    static int getValueAsInt(MigrationContext& context, const QString& key);
};

} // namespace qv::migration::step
