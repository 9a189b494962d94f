#include "service/store/ExtensionSwitchStore.h"

#include "data/roster/Contact.h"
#include "service/store/StoreTransaction.h"

#include <QLoggingCategory>

#include <utility>

namespace service::store {

namespace {
Q_LOGGING_CATEGORY(lcExtensionSwitchStore, "ExtensionSwitchStore")
} // namespace

ExtensionSwitchStore::ExtensionSwitchStore() = default;

ExtensionSwitchStore::~ExtensionSwitchStore() = default;

bool ExtensionSwitchStore::writeExtensionSwitchLogEntry(QSharedPointer<data::ExtensionSwitchLogEntry> entry)
{
    if (!entry || entry->name().isEmpty())
        return false;
    StoreTransaction transaction(db());
    if (!transaction.isActive())
        return false;
    QSqlQuery query = prepareQuery(
        QStringLiteral("INSERT OR IGNORE INTO extensionswitch(name, updated, state, source, target)\n"
                       "VALUES (:name, :updated, :state, :source, :target);"));
    const QSharedPointer<data::Contact> contact = entry->contactPtr();
    query.bindValue(QStringLiteral(":name"), entry->name());
    query.bindValue(QStringLiteral(":updated"), qint64(entry->timestamp().toMSecsSinceEpoch()));
    query.bindValue(QStringLiteral(":state"), entry->state());
    query.bindValue(QStringLiteral(":source"), contact ? contact->name() : QString(QLatin1String("")));
    query.bindValue(QStringLiteral(":target"), entry->target());
    if (!execQuery(query)) {
        qCCritical(lcExtensionSwitchStore).noquote() << "insert failed" << entry->name();
        return false;
    }
    return transaction.commit();
}

bool ExtensionSwitchStore::writeExtensionSwitchLogEntries(
    QList<QSharedPointer<data::ExtensionSwitchLogEntry>> entries)
{
    if (entries.isEmpty())
        return true;
    StoreTransaction transaction(db());
    if (!transaction.isActive())
        return false;
    for (const QSharedPointer<data::ExtensionSwitchLogEntry>& entry : std::as_const(entries)) {
        if (!entry || entry->name().isEmpty())
            continue;
        if (!writeExtensionSwitchLogEntry(entry))
            return false;
    }
    // Inside a caller's transaction the rows are stored only once that one commits.
    transaction.onEnd([this](bool committed) {
        if (committed)
            Q_EMIT refreshExtensionSwitchLogs();
    });
    return transaction.commit();
}

QSqlQuery ExtensionSwitchStore::selectByTarget(const QString& target)
{
    if (!db().isOpen())
        return emptyQuery();
    QSqlQuery query = prepareQuery(
        QStringLiteral("SELECT * FROM extensionswitch WHERE target = :target ORDER BY updated DESC"));
    query.bindValue(QStringLiteral(":target"), target);
    // Read once, front to back, a page at a time by the log's model: no row is kept twice.
    query.setForwardOnly(true);
    if (!execQuery(query))
        return emptyQuery();
    return query;
}

} // namespace service::store
