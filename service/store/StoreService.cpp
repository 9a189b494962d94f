#include "service/store/StoreService.h"

#include "data/Account.h"
#include "data/Environment.h"
#include "service/registry/Registry.h"
#include "service/store/AbstractStore.h"
#include "service/store/SettingsStore.h"
#include "util/ClientVersion.h"
#include "util/Rng.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>

namespace service {

Q_LOGGING_CATEGORY(lcStoreService, "service.StoreService")

using qv::migration::MigrationManager;

struct StoreService::Private
{
    QSqlDatabase database;
    QSharedPointer<SettingsStore> settingsStore;
    QSharedPointer<store::ToastSink> toastSink;
    MigrationManager migrationManager;
    int migrationFailureCount = 0;
    bool migrationDone = true;
    bool storeOpened = false;
    QString databasePath;
    QString clientVersion = util::clientVersion();
};

namespace {

qint64 monthAgoInSeconds()
{
    return QDateTime::currentDateTimeUtc().addMonths(-1).toSecsSinceEpoch();
}

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

StoreService::StoreService()
    : d(std::make_unique<Private>())
{
    d->database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    connect(&d->migrationManager, &MigrationManager::finished, this, &StoreService::onMigrationFinished);
}

StoreService::~StoreService()
{
    if (d->database.isOpen())
        d->database.close();
}

QString StoreService::cloudDomain()
{
    return QStringLiteral("cloud.quvera.net");
}

QString StoreService::clientVersion() const
{
    return d->clientVersion;
}

void StoreService::setClientVersion(const QString& version)
{
    d->clientVersion = version;
}

void StoreService::setToastSink(const QSharedPointer<store::ToastSink>& toastSink)
{
    d->toastSink = toastSink;
}

void StoreService::configure()
{
    AbstractService::configure();
    for (const QSharedPointer<QObject>& service : getRegistry()->listServices()) {
        if (auto* store = qobject_cast<store::AbstractStore*>(service.data())) {
            store->setDatabase(d->database);
            store->setToastSink(d->toastSink);
        }
    }
}

void StoreService::init()
{
    AbstractService::init();
    d->settingsStore = getRegistry()->get<SettingsStore>();
    connect(getRegistry(), &Registry::initialized, this, &StoreService::checkReady);
    d->databasePath = account()->environment()->clientDbPath();
    d->database.setDatabaseName(d->databasePath);
    openStore();
}

void StoreService::openStore()
{
    if (d->storeOpened)
        return;
    d->migrationDone = false;
    d->storeOpened = true;

    SettingsStore::findUserDir();
    if (!QFile::exists(d->databasePath))
        qCInfo(lcStoreService) << "Database file" << d->databasePath
                               << "not found, will create empty database";

    data::Environment* environment = account()->environment();
    account()->setStoreState(data::Account::StoreCreating);
    if (d->database.open()) {
        // The database holds the user's data: owner-only.
        QFile::setPermissions(d->databasePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        const bool resolved = d->settingsStore
                                  ->getValue(QStringLiteral("debugMode"), QStringLiteral("client~debugMode"),
                                      QStringLiteral("DEBUGMODE"), false, true)
                                  .toBool();
        bool expired = false;
        if (d->settingsStore->getValueAsBool(QStringLiteral("client~debugMode"), false)) {
            const quint32 updated = d->settingsStore->getUpdated(QStringLiteral("client~debugMode")).toUInt();
            expired = updated < monthAgoInSeconds();
        }
        if (expired) {
            environment->setClientSideDebugMode(false);
            d->settingsStore->setBool(QStringLiteral("client~debugMode"), false);
            qCInfo(lcStoreService)
                << "User enabled debug mode has been automatically deactivated due to timeout";
        } else {
            environment->setClientSideDebugMode(resolved);
        }
        const bool serverSide
            = d->settingsStore->getValueAsBool(QStringLiteral("connection~db_011acc_debug"), false);
        environment->setServerSideDebugMode(serverSide);
        qCInfo(lcStoreService).noquote().nospace()
            << "Opened database: " << d->databasePath << ", debugMode: " << boolText(environment->debugMode())
            << " (serverSide: " << boolText(serverSide) << ", clientSide: " << boolText(resolved) << ")";
    } else {
        qCCritical(lcStoreService) << "Unable to open database file:" << d->databasePath
                                   << "error:" << d->database.lastError();
    }

    const QString storedVersionText = d->settingsStore->getValueAsString(QStringLiteral("client~version"));
    const QString server = d->settingsStore->getValueAsString(QStringLiteral("loginDetails~server"));
    const QVersionNumber clientVersion = util::clientVersionToQVersion(d->clientVersion);
    const QVersionNumber storedVersion = util::clientVersionToQVersion(storedVersionText);

    // Databases of clients before major version 94 that did not log in to the cloud are discarded.
    if (!storedVersionText.isEmpty() && !server.isEmpty() && storedVersion.majorVersion() < 94
        && server != cloudDomain()) {
        reset();
        return;
    }

    qCDebug(lcStoreService).noquote().nospace()
        << "Check versions, clientVersion: " << clientVersion.toString()
        << ", dbVersion: " << storedVersion.toString();
    account()->setStoreState(data::Account::StoreMigrating);
    if (clientVersion > storedVersion) {
        d->migrationManager.doMigration(d->database);
        return;
    }

    const qint64 lastVacuum = d->settingsStore->getValueAs<qint64>(QStringLiteral("client~lastVacuum"), 0);
    if (lastVacuum < monthAgoInSeconds()) {
        vacuum();
        d->settingsStore->setInt(QStringLiteral("client~lastVacuum"), QDateTime::currentSecsSinceEpoch());
    }
    onMigrationFinished(MigrationManager::AlreadyMigrated);
}

void StoreService::onMigrationFinished(MigrationManager::MigrationResult result)
{
    qCDebug(lcStoreService) << "MigrationManager finished migration database with result:" << result;
    if (result != MigrationManager::Failure) {
        d->migrationDone = true;
        checkReady();
        return;
    }

    ++d->migrationFailureCount;
    qCCritical(lcStoreService) << "Database migration failed";
    // A full disk or a read-only file is no reason to discard what the database holds: deleting
    // it would lose the user's data and a new file would fail the same way.
    const int code = d->migrationManager.lastErrorCode();
    if (code == 13 || code == 8) {
        qCCritical(lcStoreService) << "Keeping the database, it cannot be written (SQLite code" << code
                                   << ")";
        if (code == 13 && d->toastSink) {
            d->toastSink->raiseError(lcStoreService(),
                QCoreApplication::translate(
                    "service::store::AbstractStore", "Failed to store data, disk is nearly full"),
                QStringLiteral("diskfull"), -1, false);
        }
        account()->setStoreState(data::Account::StoreFailure);
        return;
    }
    if (d->migrationFailureCount > 1) {
        account()->setStoreState(data::Account::StoreFailure);
        return;
    }
    reset();
}

void StoreService::checkReady()
{
    if (getRegistry()->isInitialized() && d->storeOpened && d->migrationDone) {
        data::Environment* environment = account()->environment();
        if (account()->name().isEmpty())
            account()->setName(d->settingsStore->getValueAsString(QStringLiteral("client~account")));
        environment->setFeatureFlags(
            d->settingsStore->getValueAsStringList(QStringLiteral("connection~featureFlags")));
        environment->setIsInitialized(
            d->settingsStore->getValueAsBool(QStringLiteral("client~isInitialized"), false));
        QString resource = d->settingsStore->getValueAsString(QStringLiteral("connection~resource"));
        if (resource.isEmpty()) {
            resource = util::rng::random_string(
                4, QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
        }
        d->settingsStore->setString(QStringLiteral("connection~resource"), resource);
        environment->setConnectionResource(resource);
        account()->setStoreState(data::Account::StoreReady);
    }
    // The version is recorded only for a database whose migrations have finished without failure:
    // otherwise a failed migration would pass for done at the next start.
    if (d->migrationDone) {
        d->migrationFailureCount = 0;
        d->settingsStore->setString(QStringLiteral("client~version"), d->clientVersion);
    }
}

void StoreService::vacuum()
{
    QSqlQuery query(d->database);
    query.prepare(QStringLiteral("VACUUM"));
    if (query.exec())
        qCInfo(lcStoreService) << "Database has been vacuumed";
    else
        qCWarning(lcStoreService) << "Failed to vacuum database, error:" << query.lastError();
}

void StoreService::clearCacheTables()
{
    if (!d->settingsStore->clearCacheTables()) {
        qCCritical(lcStoreService) << "Failed to clear cache tables.";
        account()->setStoreState(data::Account::StoreFailure);
        return;
    }
    d->database.close();
    d->database.open();
    vacuum();
}

void StoreService::reset()
{
    qCInfo(lcStoreService) << "Resetting local database";
    d->storeOpened = false;
    if (d->database.isOpen())
        d->database.close();
    account()->setStoreState(data::Account::StoreInitial);
    if (QFile::exists(d->databasePath) && !QFile::remove(d->databasePath))
        qCWarning(lcStoreService) << "Failed to remove database file:" << d->databasePath;
    openStore();
    Q_EMIT databaseReset();
}

void StoreService::closeStore()
{
    d->storeOpened = false;
    if (d->database.isOpen())
        d->database.close();
    account()->setStoreState(data::Account::StoreInitial);
}

bool StoreService::isStoreOpened() const
{
    return d->database.isOpen();
}

QSqlDatabase StoreService::store() const
{
    return d->database;
}

} // namespace service
