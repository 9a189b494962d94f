#pragma once

#include <QPointer>
#include <QSqlDatabase>

#include <functional>

class QSqlDriver;

namespace service::store {

// One SQL transaction on a connection, owned by the caller as a scope on its stack. The first scope
// on a connection begins the transaction; scopes made while it lives (by the store operations it
// calls) join it as parts. Each part that did all its work calls commit(); a part that ends without
// doing so fails the whole transaction, and no further statement runs in it. The outermost scope's
// commit() commits and returns the one result: true only when the transaction began, every part
// succeeded and the commit went through. An outermost scope that ends without commit() rolls back.
class StoreTransaction
{
public:
    explicit StoreTransaction(const QSqlDatabase& database);
    ~StoreTransaction();

    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

    // The transaction began and no part has failed: statements may run in it.
    bool isActive() const;
    bool isOutermost() const { return m_outermost; }

    // Marks this part done. For an inner part: whether the transaction can still commit. For the
    // outermost scope: ends the transaction and returns whether everything in it was stored.
    bool commit();

    // Runs callback once the transaction has ended, with whether it committed.
    void onEnd(std::function<void(bool committed)> callback);

    // Whether a transaction that has failed is open on the connection of that driver: statements
    // must not run in it.
    static bool hasFailed(const QSqlDriver* driver);

    int usageCount() const;
    int successCount() const;

private:
    struct State;
    static State* stateOf(const QSqlDriver* driver);
    bool end();

    QSqlDatabase m_database;
    QPointer<QSqlDriver> m_driver;
    State* m_state = nullptr;
    bool m_outermost = false;
    bool m_done = false;
    bool m_result = false;
};

} // namespace service::store
