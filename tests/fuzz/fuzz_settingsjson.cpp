// Fuzzes the reading of stored settings that hold JSON (objects, string lists, the values of a
// group): whatever bytes a setting holds, reading it gives a value or the default and never
// crashes; a string list written by the store reads back as written.

#include "MemoryDatabase.h"
#include "service/store/SettingsStore.h"

#include <QJsonArray>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdint>
#include <cstdlib>

namespace {

service::SettingsStore* s_store = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    QSqlDatabase db = openMemoryDatabase(argc, argv);
    QSqlQuery(db).exec(
        QStringLiteral("CREATE TABLE settings (key TEXT PRIMARY KEY, value BLOB, updated INTEGER)"));
    s_store = new service::SettingsStore;
    s_store->setDatabase(db);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString key = QStringLiteral("fuzz~value");
    if (!s_store->setByteArray(key, bytes))
        std::abort();
    s_store->getValueAsJson(key);
    s_store->getValueAsStringList(key, { QStringLiteral("default") });
    s_store->getValuesAsVariantMap(QStringLiteral("fuzz"), {});

    // The text as a list of its lines, written and read back.
    const QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    if (!s_store->setStringList(key, lines) || s_store->getValueAsStringList(key) != lines)
        std::abort();
    return 0;
}
