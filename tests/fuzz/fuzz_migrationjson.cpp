// Fuzzes the migration step that turns the call-history label arrays into objects keyed by label
// name, on a row of stored labels that may be anything. The step either migrates the other rows
// or changes nothing; it never crashes.

#include "MemoryDatabase.h"
#include "migration/step/Migrate_TransformLabelsJson.h"
#include "migration/step/MigrationContext.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <cstdint>
#include <cstdlib>

namespace {

const QString kGoodLabels = QStringLiteral(R"([{"dn":"A","n":"a","t":"1","v":true,"val":"x"}])");
const QString kGoodMigrated = QStringLiteral(R"({"A":{"n":"a","t":"1","v":1,"val":"x"}})");

QString goodRow(QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT labels FROM journal WHERE name = 'good'")) || !query.next())
        std::abort();
    return query.value(0).toString();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    openMemoryDatabase(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("fuzz"));
    QSqlQuery query(db);
    query.exec(QStringLiteral("DROP TABLE IF EXISTS journal"));
    if (!query.exec(QStringLiteral("CREATE TABLE journal (name TEXT, labels TEXT)")))
        std::abort();
    query.prepare(
        QStringLiteral("INSERT INTO journal (name, labels) VALUES ('good', :good), ('fuzz', :fuzz)"));
    query.bindValue(QStringLiteral(":good"), kGoodLabels);
    query.bindValue(
        QStringLiteral(":fuzz"), QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!query.exec())
        std::abort();

    qv::migration::MigrationContext context { db };
    const auto result = qv::migration::step::Migrate_TransformLabelsJson::migrate(context);
    const QString good = goodRow(db);
    if (result == qv::migration::StepSuccess ? good != kGoodMigrated : good != kGoodLabels)
        std::abort();
    return 0;
}
