#pragma once

#include "migration/step/MigrationContext.h"
#include "migration/step/MigrationStepResult.h"

#include <QObject>
#include <QSqlDatabase>

#include <functional>
#include <map>

namespace qv::migration {

// Brings the client database to the current schema by running the numbered migration
// steps that are not yet recorded as done in the table "version".
class MigrationManager : public QObject
{
    Q_OBJECT

public:
    enum MigrationResult {
        AlreadyMigrated = 0,
        Success = 1,
        Failure = 2,
    };
    Q_ENUM(MigrationResult)

    using MigrationStep = std::function<MigrationStepResult(MigrationContext&)>;
    using MigrationSteps = std::map<quint32, MigrationStep>;

    explicit MigrationManager(QObject* parent = nullptr);

    static MigrationSteps migrationSteps();
    static void addMigrationStep(MigrationSteps& steps, quint32 version, MigrationStep step);
    // Whether the step must run on db. When the table "version" cannot be read, ok (if given) is set
    // to false: the answer is unknown, and running a step on a guess could undo what it did before.
    static bool needToRunMigrationStep(const QSqlDatabase& db, unsigned version, bool* ok = nullptr);
    // Records a step's outcome in db; false when the row could not be written.
    static bool addVersionTableEntry(
        const QSqlDatabase& db, unsigned version, int result, unsigned timestamp);

    // The SQLite result code (as reported, possibly extended) of the statement that made the last
    // run fail; 0 when a step failed without one.
    int lastErrorCode() const { return m_lastErrorCode; }

public Q_SLOTS:
    // Runs the due steps on db, the open client database; no other connection is used.
    // Emits finished() exactly once before it returns.
    void doMigration(const QSqlDatabase& db);

Q_SIGNALS:
    void finished(qv::migration::MigrationManager::MigrationResult result);

private:
    MigrationStepResult runStep(quint32 version, const MigrationStep& step);
    void vacuum();

    MigrationContext m_context;
    int m_lastErrorCode = 0;
};

} // namespace qv::migration
