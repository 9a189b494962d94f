#pragma once

#include "service/registry/AbstractService.h"
#include "service/store/ToastSink.h"

#include <QSharedPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QWeakPointer>

#include <functional>

namespace service::store {

class StoreTransaction;

// Base of the stores that keep data in the client database. Gives each store the database handle
// of the store service, one way to run a statement with one failure report, and the transaction
// that all stores of the process share, so that store operations nest. The store service hands
// every store its database handle and the toast sink in its configure().
class AbstractStore : public AbstractService
{
    Q_OBJECT

public:
    explicit AbstractStore(QObject* parent = nullptr);
    ~AbstractStore() override;

    void init() override;
    virtual QSqlDatabase db();

    void setDatabase(const QSqlDatabase& database) { m_database = database; }
    void setToastSink(const QSharedPointer<ToastSink>& toastSink) { m_toastSink = toastSink; }

    QSqlQuery prepareQuery(const QString& text);
    // Runs the query; on failure logs it (unless silent) and raises the disk-full toast when
    // SQLite reports the disk full or the file unopenable.
    bool execQuery(QSqlQuery& query, bool silent = false);

    // Joins the transaction in progress or begins one; never null.
    QSharedPointer<StoreTransaction> startTransaction();
    // Marks one use successful; false for a null pointer. Never commits by itself.
    bool commitTransaction(QSharedPointer<StoreTransaction> transaction);
    // Runs work as one use of the shared transaction. Returns false when work failed; when this
    // call opened the transaction, also when the transaction did not commit.
    bool withTransaction(const std::function<bool()>& work);

protected:
    static QWeakPointer<StoreTransaction> s_currentTransaction;

private:
    QSqlDatabase m_database;
    QSharedPointer<ToastSink> m_toastSink;
};

} // namespace service::store
