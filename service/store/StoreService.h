#pragma once

#include "migration/MigrationManager.h"
#include "service/store/ToastSink.h"
#include "service/store/WriteFailureSink.h"
#include "service/store/registry/AbstractService.h"

#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>

#include <memory>

namespace service {

class SettingsStore;

// Owns the client database "client.db": opens it as a named SQL connection of its own (never Qt's
// default connection, which is left to others) and removes that connection when it is destroyed. It
// decides whether
// its data stay, are migrated or are discarded, vacuums it monthly, resets it on request and
// publishes its progress as the account's store state. In its configure() it hands the connection
// and its toast sink to every store of the registry.
//
// A database that another program holds locked, or that cannot be read or written, is never
// discarded: the service tries again on a timer, so that the view keeps running, and after a
// bounded wait gives up with StoreFailure and a toast, leaving the file as it is. A database that
// must be replaced because it is incompatible is moved aside under a dated name, not deleted.
//
// It is the write failure sink of its connection: a write that the full disk refuses raises the
// disk-full toast, which stays until the user closes it. The store state stays as it is, so that the
// views (a call in progress among them) go on with what is stored; the file and the connection stay
// as they are, and what is stored stays readable.
class StoreService : public AbstractService, public store::WriteFailureSink
{
    Q_OBJECT

public:
    StoreService();
    ~StoreService() override;

    void configure() override;
    void init() override;
    // At quit, after the services above it: closes every connection of the store (see below).
    void stop() override;

    // Where this service and the stores raise the disk-full toast.
    void setToastSink(const QSharedPointer<store::ToastSink>& toastSink);
    void writeRefused(const QLoggingCategory& category, int primaryCode) override;

    void openStore();
    // True when the database was written anew without its free pages.
    bool vacuum();
    // Deletes the database and opens a new one (the user's reset of the local data).
    void reset();
    void closeStore();
    bool isStoreOpened() const;
    // Gives back the pages that the connection's cache holds and no statement is using: the start
    // reads much (the roster, the conversations' last messages, the history) that the cache would
    // keep, up to its 2 MiB, for as long as the connection lasts. Later reads fill it again as far
    // as they need.
    void releaseCacheMemory();
    QSqlDatabase store() const;
    // The name of the store's SQL connection: "client", or "client-N" while another store holds it.
    QString connectionName() const;

    // The running client's version text; the build's by default.
    QString clientVersion() const;
    void setClientVersion(const QString& version);

    // Host name of the maker's hosted service, exempt from the old-database reset.
    static QString cloudDomain();

    // How often and how long the opening tries again while the database is locked or unreadable.
    void setOpenRetry(int intervalMs, int limitMs);
    // Where an incompatible database was moved aside by the last replacement; empty when none was.
    QString movedAsidePath() const;

Q_SIGNALS:
    void databaseReset();

public Q_SLOTS:
    void checkReady();
    void onMigrationFinished(qv::migration::MigrationManager::MigrationResult result);
    void clearCacheTables();

private:
    void tryOpening();
    bool openAndProbe(int* code);
    void waitForDatabase(int code);
    void giveUp(int code);
    void replaceDatabase();
    bool moveAside();
    void createIndexes();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace service
