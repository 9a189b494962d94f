#pragma once

#include "migration/MigrationManager.h"
#include "service/registry/AbstractService.h"
#include "service/store/ToastSink.h"

#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>

#include <memory>

namespace service {

class SettingsStore;

// Owns the client database "client.db": opens it as the default SQL connection, decides whether
// its data stay, are migrated or are discarded, vacuums it monthly, resets it on request and
// publishes its progress as the account's store state. In its configure() it hands the connection
// and its toast sink to every store of the registry.
class StoreService : public AbstractService
{
    Q_OBJECT

public:
    StoreService();
    ~StoreService() override;

    void configure() override;
    void init() override;

    // Where this service and the stores raise the disk-full toast.
    void setToastSink(const QSharedPointer<store::ToastSink>& toastSink);

    void openStore();
    void vacuum();
    void reset();
    void closeStore();
    bool isStoreOpened() const;
    QSqlDatabase store() const;

    // The running client's version text; the build's by default.
    QString clientVersion() const;
    void setClientVersion(const QString& version);

    // Host name of the maker's hosted service, exempt from the old-database reset.
    static QString cloudDomain();

Q_SIGNALS:
    void databaseReset();

public Q_SLOTS:
    void checkReady();
    void onMigrationFinished(qv::migration::MigrationManager::MigrationResult result);
    void clearCacheTables();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace service
