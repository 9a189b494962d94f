#include "service/store/AbstractStore.h"

#include "service/store/StoreTransaction.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSqlError>

namespace service::store {

Q_LOGGING_CATEGORY(lcStore, "service.store")

QWeakPointer<StoreTransaction> AbstractStore::s_currentTransaction;

AbstractStore::AbstractStore(QObject* parent)
    : AbstractService(parent)
{ }

AbstractStore::~AbstractStore() = default;

void AbstractStore::init() { }

QSqlDatabase AbstractStore::db()
{
    return m_database;
}

QSqlQuery AbstractStore::prepareQuery(const QString& text)
{
    QSqlQuery query(db());
    query.prepare(text);
    return query;
}

bool AbstractStore::execQuery(QSqlQuery& query, bool silent)
{
    if (query.exec())
        return true;

    const QSqlError error = query.lastError();
    bool ok = false;
    int code = error.nativeErrorCode().toInt(&ok);
    if (!ok)
        code = 0;
    if ((code == 13 || code == 14) && m_toastSink) {
        m_toastSink->raiseError(lcStore(),
            QCoreApplication::translate(
                "service::store::AbstractStore", "Failed to store data, disk is nearly full"),
            QStringLiteral("diskfull"), -1, false);
    }
    if (!silent) {
        qCCritical(lcStore) << "SQL Query failed. Code:" << code << " Message:" << error.text();
        qCDebug(lcStore) << "QUERY: " << query.lastQuery();
    }
    return false;
}

QSharedPointer<StoreTransaction> AbstractStore::startTransaction()
{
    if (QSharedPointer<StoreTransaction> current = s_currentTransaction.toStrongRef()) {
        current->incrementUsage();
        return current;
    }
    QSharedPointer<StoreTransaction> transaction(new StoreTransaction(db()));
    s_currentTransaction = transaction;
    connect(transaction.data(), &QObject::destroyed, this, [] { s_currentTransaction.clear(); });
    return transaction;
}

bool AbstractStore::commitTransaction(QSharedPointer<StoreTransaction> transaction)
{
    if (!transaction)
        return false;
    transaction->incrementSuccessful();
    return true;
}

bool AbstractStore::withTransaction(const std::function<bool()>& work)
{
    Q_ASSERT(work);
    QSharedPointer<StoreTransaction> transaction = startTransaction();
    const bool outermost = transaction->usageCount() == 1;
    const bool ok = work();
    if (ok)
        commitTransaction(transaction);
    if (!outermost)
        return ok;

    // The transaction ends here unless someone kept it: report whether it was stored.
    bool committed = ok;
    const QMetaObject::Connection connection = connect(transaction.data(), &StoreTransaction::finished, this,
        [&committed](bool stored) { committed = stored; });
    transaction.reset();
    disconnect(connection);
    return ok && committed;
}

} // namespace service::store
