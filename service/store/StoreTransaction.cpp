#include "service/store/StoreTransaction.h"

#include <QLoggingCategory>
#include <QSqlError>

namespace service::store {

Q_LOGGING_CATEGORY(lcStoreTransaction, "StoreTransaction")

StoreTransaction::StoreTransaction(QSqlDatabase database)
    : m_database(std::move(database))
{
    m_began = m_database.transaction();
    if (!m_began)
        qCWarning(lcStoreTransaction) << "Creating transaction failed" << m_database.lastError();
}

StoreTransaction::~StoreTransaction()
{
    bool committed = false;
    if (m_usageCount == m_successCount) {
        // Without a transaction every statement was stored as it ran.
        committed = !m_began || m_database.commit();
        if (!committed) {
            // Leave no half-open transaction behind on the connection: later writes would join it.
            qCWarning(lcStoreTransaction) << "Transaction commit failed" << m_database.lastError();
            if (!m_database.rollback())
                qCWarning(lcStoreTransaction) << "Transaction rollback failed";
        }
    } else {
        qCWarning(lcStoreTransaction).noquote().nospace()
            << "Transaction Failed: " << m_usageCount << " / " << m_successCount
            << " usage/success Count. Rolling back.";
        if (m_began && !m_database.rollback())
            qCWarning(lcStoreTransaction) << "Transaction rollback failed";
    }
    Q_EMIT finished(committed);
}

void StoreTransaction::incrementUsage()
{
    ++m_usageCount;
}

void StoreTransaction::incrementSuccessful()
{
    ++m_successCount;
}

} // namespace service::store
