#include "service/store/AbstractStore.h"

#include "data/account/Account.h"
#include "service/store/SqliteResult.h"
#include "service/store/StoreTransaction.h"
#include "service/store/WriteFailureSink.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSqlError>

namespace service::store {

Q_LOGGING_CATEGORY(lcStore, "service.store")

AbstractStore::AbstractStore(QObject* parent)
    : AbstractService(parent)
{ }

AbstractStore::~AbstractStore() = default;

void AbstractStore::init() { }

QSqlDatabase AbstractStore::db()
{
    return m_database;
}

QSqlQuery AbstractStore::emptyQuery()
{
    // A query on an invalid handle would be made on Qt's default connection.
    const QSqlDatabase database = db();
    if (!database.isValid())
        return QSqlQuery(static_cast<QSqlResult*>(nullptr));
    return QSqlQuery(database);
}

QSqlQuery AbstractStore::prepareQuery(const QString& text)
{
    QSqlQuery query = emptyQuery();
    query.prepare(text);
    return query;
}

bool AbstractStore::execQuery(QSqlQuery& query, bool silent)
{
    if (StoreTransaction::hasFailed(query.driver())) {
        qCDebug(lcStore) << "Not run, the transaction has failed:" << query.lastQuery();
        m_lastQueryError
            = QSqlError(QStringLiteral("Transaction has failed"), QString(), QSqlError::TransactionError);
        return false;
    }
    // A statement that did not prepare keeps SQLite's reason only until it is executed; the
    // execution then reports a mismatch of parameters instead.
    const QSqlError prepareError = query.lastError();
    if (query.exec())
        return true;

    QSqlError error = query.lastError();
    const int executeCode = sqlitePrimaryCode(error);
    if (prepareError.type() != QSqlError::NoError && (executeCode == SqliteOk || executeCode == SqliteMisuse))
        error = prepareError;
    m_lastQueryError = error;
    const int nativeCode = error.nativeErrorCode().toInt(); // 0 when it is no number
    const int primary = sqlitePrimaryCode(nativeCode);
    if (isSqliteOutOfSpace(primary)) {
        // The owner of the connection tells the user; a connection of no store service only toasts.
        if (WriteFailureSink* sink = WriteFailureSink::of(query.driver())) {
            sink->writeRefused(lcStore(), primary);
        } else if (m_toastSink) {
            m_toastSink->raiseError(lcStore(),
                QCoreApplication::translate(
                    "service::store::AbstractStore", "Failed to store data, disk is nearly full"),
                QStringLiteral("diskfull"), -1, false);
        }
    }
    if (!silent) {
        qCCritical(lcStore) << "SQL Query failed. Code:" << nativeCode << " Message:" << error.text();
        qCDebug(lcStore) << "QUERY: " << query.lastQuery();
    }
    return false;
}

void AbstractStore::whenStoreReady(const std::function<void()>& work)
{
    data::Account* account = this->account();
    if (!account)
        return;
    connect(account, &data::Account::storeStateChanged, this, [account, work] {
        if (account->storeState() == data::Account::StoreReady)
            work();
    });
    if (account->storeState() == data::Account::StoreReady)
        work();
}

bool AbstractStore::withTransaction(const std::function<bool()>& work)
{
    Q_ASSERT(work);
    StoreTransaction transaction(db());
    if (!transaction.isActive() || !work())
        return false;
    return transaction.commit();
}

} // namespace service::store
