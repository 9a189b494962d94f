#pragma once

#include "service/store/ToastSink.h"
#include "service/store/registry/AbstractService.h"

#include <QSharedPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <functional>

namespace service::store {

class StoreReader;

// Base of the stores that keep data in the client database. Gives each store the database handle
// of the store service and one way to run a statement with one failure report. A write is one part
// of a StoreTransaction scope on that handle: store operations called inside another one's scope
// join it, so that a batch is stored whole or not at all. The store service hands every store its
// database handle and the toast sink in its configure().
class AbstractStore : public AbstractService
{
    Q_OBJECT

public:
    explicit AbstractStore(QObject* parent = nullptr);
    ~AbstractStore() override;

    void init() override;
    virtual QSqlDatabase db();

    void setDatabase(const QSqlDatabase& database) { m_database = database; }
    // The store service's reads on a thread of their own; null without a store service.
    void setReader(StoreReader* reader) { m_reader = reader; }
    StoreReader* reader() const { return m_reader; }
    void setToastSink(const QSharedPointer<ToastSink>& toastSink) { m_toastSink = toastSink; }

    // A query without rows on the store's connection, for a model that shows nothing. Without a
    // connection it belongs to no database: never to Qt's default connection.
    QSqlQuery emptyQuery();
    QSqlQuery prepareQuery(const QString& text);
    // Runs the query; on failure logs it with SQLite's reason (unless silent) and, when SQLite
    // reports the disk full or the file unopenable, reports it to the connection's write failure
    // sink (the store service), or without one raises the disk-full toast. Inside a transaction
    // that has failed the statement does not run: nothing may be stored apart from the rest.
    bool execQuery(QSqlQuery& query, bool silent = false);
    // The reason of the last statement that execQuery() saw fail.
    QSqlError lastQueryError() const { return m_lastQueryError; }

    // Runs work as one part of a transaction on db(): true when work succeeded and, when this call
    // began the transaction, everything was stored.
    bool withTransaction(const std::function<bool()>& work);

protected:
    // Runs work now when the account's store is ready, and each time it becomes ready again.
    void whenStoreReady(const std::function<void()>& work);

private:
    QSqlDatabase m_database;
    StoreReader* m_reader = nullptr;
    QSharedPointer<ToastSink> m_toastSink;
    QSqlError m_lastQueryError;
};

} // namespace service::store
