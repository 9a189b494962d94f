#include "service/store/StoreTransaction.h"

#include "service/store/SqliteResult.h"
#include "service/store/WriteFailureSink.h"

#include <QList>
#include <QLoggingCategory>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace service::store {

Q_LOGGING_CATEGORY(lcStoreTransaction, "StoreTransaction")

namespace {

// The transaction in progress hangs on the connection's driver, so that every store using the
// connection finds it and nothing outlives the scope that began it.
const char* const kStateProperty = "qv_storeTransaction";

} // namespace

struct StoreTransaction::State
{
    bool began = false;
    bool failed = false;
    int usageCount = 1;
    int successCount = 0;
    QList<std::function<void(bool)>> callbacks;
};

StoreTransaction::State* StoreTransaction::stateOf(const QSqlDriver* driver)
{
    if (!driver)
        return nullptr;
    return static_cast<State*>(driver->property(kStateProperty).value<void*>());
}

StoreTransaction::StoreTransaction(const QSqlDatabase& database)
    : m_database(database)
    , m_driver(database.driver())
{
    if ((m_state = stateOf(m_driver))) {
        ++m_state->usageCount;
        return;
    }
    m_outermost = true;
    m_state = new State;
    m_state->began = m_database.transaction();
    if (!m_state->began) {
        qCWarning(lcStoreTransaction) << "Creating transaction failed" << m_database.lastError();
        m_state->failed = true;
    }
    if (m_driver)
        m_driver->setProperty(kStateProperty, QVariant::fromValue<void*>(m_state));
}

StoreTransaction::~StoreTransaction()
{
    if (m_done)
        return;
    // A part that did not finish its work fails the whole transaction.
    m_state->failed = true;
    if (m_outermost)
        end();
}

bool StoreTransaction::isActive() const
{
    return m_state && !m_state->failed;
}

bool StoreTransaction::commit()
{
    if (m_done)
        return m_result;
    m_done = true;
    if (!m_state->failed)
        ++m_state->successCount;
    if (!m_outermost)
        return m_result = !m_state->failed;
    return end();
}

bool StoreTransaction::end()
{
    m_done = true;
    State* state = m_state;
    if (m_driver)
        m_driver->setProperty(kStateProperty, QVariant());

    bool committed = false;
    if (!state->failed && state->usageCount == state->successCount) {
        // The statement itself, not QSqlDatabase::commit(), whose error carries no SQLite code: in
        // write-ahead-log mode the commit is where a full disk shows.
        QSqlQuery commit(m_database);
        committed = commit.exec(QStringLiteral("COMMIT"));
        if (!committed) {
            const QSqlError error = commit.lastError();
            commit.finish();
            qCWarning(lcStoreTransaction) << "Transaction commit failed" << error;
            const int primary = sqlitePrimaryCode(error);
            if (isSqliteOutOfSpace(primary)) {
                if (WriteFailureSink* sink = WriteFailureSink::of(m_driver))
                    sink->writeRefused(lcStoreTransaction(), primary);
            }
            // Leave no half-open transaction behind: later writes would join it.
            if (!m_database.rollback())
                qCWarning(lcStoreTransaction) << "Transaction rollback failed";
        }
    } else if (state->began) {
        qCWarning(lcStoreTransaction).noquote().nospace()
            << "Transaction Failed: " << state->usageCount << " / " << state->successCount
            << " usage/success Count. Rolling back.";
        if (!m_database.rollback())
            qCWarning(lcStoreTransaction) << "Transaction rollback failed";
    }

    const QList<std::function<void(bool)>> callbacks = state->callbacks;
    delete state;
    m_state = nullptr;
    m_result = committed;
    for (const auto& callback : callbacks)
        callback(committed);
    return committed;
}

void StoreTransaction::onEnd(std::function<void(bool)> callback)
{
    if (m_state)
        m_state->callbacks.append(std::move(callback));
}

bool StoreTransaction::hasFailed(const QSqlDriver* driver)
{
    const State* state = stateOf(driver);
    return state && state->failed;
}

int StoreTransaction::usageCount() const
{
    return m_state ? m_state->usageCount : 0;
}

int StoreTransaction::successCount() const
{
    return m_state ? m_state->successCount : 0;
}

} // namespace service::store
