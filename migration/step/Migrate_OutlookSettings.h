#pragma once

#include "migration/step/MigrationStepBase.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qv::migration::step {

// Turns the old list of Outlook folder ids into folder objects.
class Migrate_OutlookSettings : public MigrationStepBase
{
public:
    static MigrationStepResult migrate(MigrationContext& context);

    static QStringList getValueAsStringList(MigrationContext& context, const QString& key);
    static bool setValueFromQByteArray(
        MigrationContext& context, const QString& key, const QByteArray& bytes);
};

} // namespace qv::migration::step
