#include "service/store/StoreService.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "service/store/AbstractStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/SqliteResult.h"
#include "service/store/StoreReader.h"
#include "service/store/registry/Registry.h"
#include "util/ClientVersion.h"
#include "util/Rng.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

namespace service {

Q_LOGGING_CATEGORY(lcStoreService, "service.StoreService")

using qv::migration::MigrationManager;

struct StoreService::Private
{
    QString connectionName;
    QSqlDatabase database;
    QSharedPointer<SettingsStore> settingsStore;
    QSharedPointer<store::ToastSink> toastSink;
    MigrationManager migrationManager;
    int migrationFailureCount = 0;
    bool migrationDone = true;
    bool storeOpened = false;
    QString databasePath;
    QString clientVersion = util::clientVersion();
    QString movedAsidePath;
    // Waiting for a database that is locked or cannot be read: the next attempt, and since when.
    QTimer retryTimer;
    QElapsedTimer waitingSince;
    int retryInterval = 250;
    int retryLimit = 10000;
    // The stores that were handed the connection.
    QList<QPointer<store::AbstractStore>> stores;
    // The reads on a thread of their own, on the database while it is ready.
    store::StoreReader reader;
};

namespace {

// How long one statement waits for another program's lock before it fails: short, because the
// client database is used on the main thread, which must not freeze.
constexpr int kBusyTimeoutMs = 250;

// The files of a SQLite database besides the main one; a hot journal belongs to its database.
const QStringList kCompanionSuffixes
    = { QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm") };

// Indexes that the hot queries of the stores need beyond the schema of the migration steps. They
// change no table and are made on every opening when missing.
const QStringList kIndexes = {
    // The roster's last activity: the call history of an entry, newest first.
    QStringLiteral("CREATE INDEX IF NOT EXISTS Idx_journal_source_time ON journal ( source, time );"),
    // The roster's last activity: the newest message from or to an entry.
    QStringLiteral(
        "CREATE INDEX IF NOT EXISTS Idx_chatmessage_receiver_tmstmp ON chatmessage ( receiver_id, tmstmp );"),
    QStringLiteral(
        "CREATE INDEX IF NOT EXISTS Idx_chatmessage_sender_tmstmp ON chatmessage ( sender_id, tmstmp );"),
    // The log of an extension switch, newest first, read in that order without sorting its rows, and
    // the roster's last activity of a switch. It serves all that the older index on the target alone
    // did, which goes.
    QStringLiteral("CREATE INDEX IF NOT EXISTS Idx_extensionswitch_target_updated ON extensionswitch ( "
                   "target, updated );"),
    QStringLiteral("DROP INDEX IF EXISTS Idx_extensionswitch_target;"),
    // The members of a group, and a member by its participant name.
    QStringLiteral(
        "CREATE INDEX IF NOT EXISTS Idx_groupparticipant_group_id ON groupparticipant ( group_id );"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS Idx_groupparticipant_name ON groupparticipant ( name );"),
};

qint64 monthAgoInSeconds()
{
    return QDateTime::currentDateTimeUtc().addMonths(-1).toSecsSinceEpoch();
}

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

QString diskFullText()
{
    return QCoreApplication::translate(
        "service::store::AbstractStore", "Failed to store data, disk is nearly full");
}

} // namespace

StoreService::StoreService()
    : d(std::make_unique<Private>())
{
    d->connectionName = QStringLiteral("client");
    for (int n = 2; QSqlDatabase::contains(d->connectionName); ++n)
        d->connectionName = QStringLiteral("client-%1").arg(n);
    d->database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), d->connectionName);
    d->database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    store::WriteFailureSink::attach(d->database.driver(), this);
    connect(&d->migrationManager, &MigrationManager::finished, this, &StoreService::onMigrationFinished);
    d->retryTimer.setSingleShot(true);
    connect(&d->retryTimer, &QTimer::timeout, this, &StoreService::tryOpening);
}

StoreService::~StoreService()
{
    d->reader.shutDown();
    if (d->database.isOpen())
        d->database.close();
    store::WriteFailureSink::attach(d->database.driver(), nullptr);
    // The stores' copies of the handle go first, so that the connection is removed unused.
    for (const QPointer<store::AbstractStore>& store : std::as_const(d->stores)) {
        if (store && store->db().connectionName() == d->connectionName)
            store->setDatabase(QSqlDatabase());
    }
    d->database = QSqlDatabase();
    QSqlDatabase::removeDatabase(d->connectionName);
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

void StoreService::writeRefused(const QLoggingCategory& category, int primaryCode)
{
    // The disk-full toast stays until the user closes it. The views go on with what is stored: a
    // call in progress, the chats and the history stay usable, and the toast says why nothing new
    // is kept.
    Q_UNUSED(primaryCode)
    if (d->toastSink)
        d->toastSink->raiseError(category, diskFullText(), QStringLiteral("diskfull"), -1, false);
}

void StoreService::setOpenRetry(int intervalMs, int limitMs)
{
    d->retryInterval = intervalMs;
    d->retryLimit = limitMs;
}

QString StoreService::movedAsidePath() const
{
    return d->movedAsidePath;
}

void StoreService::configure()
{
    AbstractService::configure();
    for (const QSharedPointer<QObject>& service : getRegistry()->listServices()) {
        if (auto* store = qobject_cast<store::AbstractStore*>(service.data())) {
            d->stores.append(store);
            store->setDatabase(d->database);
            store->setToastSink(d->toastSink);
            store->setReader(&d->reader);
        }
    }
}

void StoreService::init()
{
    AbstractService::init();
    d->settingsStore = getRegistry()->get<SettingsStore>();
    connect(getRegistry(), &Registry::initialized, this, &StoreService::checkReady);
    // Before the stores' own handlers (this service starts first): their reads find it open.
    connect(account(), &data::Account::storeStateChanged, this, [this] {
        if (account()->storeState() == data::Account::StoreReady)
            d->reader.open(d->databasePath);
        else
            d->reader.close();
    });
    d->databasePath = account()->environment()->clientDbPath();
    d->database.setDatabaseName(d->databasePath);
    openStore();
}

// The last connection to a database in write-ahead-log mode that closes copies the log back into
// the database and removes the log and its index file; a read-only connection cannot, and leaves
// them behind. So the reader's connections (one of them read-only) close first, then the store's
// own. Closing it finalises the statements that the stores keep prepared on it. The store state
// stays as it is: the stores' handlers of a change have no business at quit.
void StoreService::stop()
{
    d->retryTimer.stop();
    d->reader.shutDown();
    if (d->database.isOpen())
        d->database.close();
}

void StoreService::openStore()
{
    if (d->storeOpened)
        return;
    d->migrationDone = false;
    d->storeOpened = true;
    d->waitingSince.invalidate();

    SettingsStore::findUserDir();
    if (!QFile::exists(d->databasePath))
        qCInfo(lcStoreService) << "Database file" << d->databasePath
                               << "not found, will create empty database";
    tryOpening();
}

// Opens the connection and makes sure that this client can read and write the file now: another
// program may hold a lock on it, or the file may be unreadable. False with the SQLite result code
// when it cannot.
bool StoreService::openAndProbe(int* code)
{
    if (!d->database.isOpen() && !d->database.open()) {
        *code = store::sqlitePrimaryCode(d->database.lastError());
        if (*code == store::SqliteOk)
            *code = store::SqliteCantOpen;
        qCCritical(lcStoreService) << "Unable to open database file:" << d->databasePath
                                   << "error:" << d->database.lastError();
        return false;
    }
    // The database holds the user's data: owner-only.
    QFile::setPermissions(d->databasePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // Taking the write lock, reading the schema and writing the header (with the value it has,
    // in a transaction that is rolled back) fails at once when another connection holds the file,
    // when it cannot be read or written, or when it is no database at all.
    // The probe does not wait for a lock: the retry timer does, and the view runs in between.
    QSqlQuery probe(d->database);
    probe.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    const auto restoreTimeout = qScopeGuard([this] {
        QSqlQuery(d->database).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(kBusyTimeoutMs));
    });
    if (!probe.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        *code = store::sqlitePrimaryCode(probe.lastError());
        return false;
    }
    bool ok = probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    if (ok)
        ok = probe.exec(QStringLiteral("PRAGMA user_version")) && probe.next();
    if (ok) {
        const int userVersion = probe.value(0).toInt();
        probe.finish();
        ok = probe.exec(QStringLiteral("PRAGMA user_version = %1").arg(userVersion));
    }
    const QSqlError error = probe.lastError();
    probe.finish();
    QSqlQuery(d->database).exec(QStringLiteral("ROLLBACK"));
    if (!ok) {
        *code = store::sqlitePrimaryCode(error);
        return false;
    }
    // Write-ahead logging: a commit appends to the log instead of syncing the database and a
    // journal, and readers no longer keep a writer from committing. Synchronous NORMAL keeps the
    // database consistent after a crash; only the last commits before a power loss can be lost.
    if (!probe.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !probe.next()
        || probe.value(0).toString() != QLatin1String("wal")) {
        qCWarning(lcStoreService) << "Write-ahead logging not available, staying with the rollback journal:"
                                  << probe.lastError();
    }
    probe.finish();
    probe.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    d->reader.takeCheckpointsOf(d->database);
    return true;
}

// One attempt to open the database and bring it to the current schema.
void StoreService::tryOpening()
{
    data::Environment* environment = account()->environment();
    account()->setStoreState(data::Account::StoreCreating);
    int code = store::SqliteOk;
    if (!openAndProbe(&code)) {
        if (code == store::SqliteNotADatabase || code == store::SqliteCorrupt) {
            qCCritical(lcStoreService)
                << "Database file" << d->databasePath << "is no usable database (SQLite code" << code << ")";
            replaceDatabase();
        } else {
            waitForDatabase(code);
        }
        return;
    }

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
        qCInfo(lcStoreService) << "User enabled debug mode has been automatically deactivated due to timeout";
    } else {
        environment->setClientSideDebugMode(resolved);
    }
    const bool serverSide
        = d->settingsStore->getValueAsBool(QStringLiteral("connection~db_011acc_debug"), false);
    environment->setServerSideDebugMode(serverSide);
    qCInfo(lcStoreService).noquote().nospace()
        << "Opened database: " << d->databasePath << ", debugMode: " << boolText(environment->debugMode())
        << " (serverSide: " << boolText(serverSide) << ", clientSide: " << boolText(resolved) << ")";

    // A version that cannot be read is no empty version: the decision waits until it can be read.
    QVariant storedValue;
    QVariant serverValue;
    if (d->settingsStore->readValue(QStringLiteral("client~version"), &storedValue)
            == SettingsStore::Read::Failed
        || d->settingsStore->readValue(QStringLiteral("loginDetails~server"), &serverValue)
            == SettingsStore::Read::Failed) {
        waitForDatabase(store::sqlitePrimaryCode(d->settingsStore->lastQueryError()));
        return;
    }
    const QString storedVersionText = storedValue.toString();
    const QString server = serverValue.toString();
    const QVersionNumber clientVersion = util::clientVersionToQVersion(d->clientVersion);
    const QVersionNumber storedVersion = util::clientVersionToQVersion(storedVersionText);

    // Databases of clients before major version 94 that did not log in to the cloud are replaced.
    if (!storedVersionText.isEmpty() && !server.isEmpty() && storedVersion.majorVersion() < 94
        && server != cloudDomain()) {
        replaceDatabase();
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

// The database cannot be used now. While the service waits the connection stays closed, so that
// every read gives its default at once and every write reports failure, and the view runs on.
void StoreService::waitForDatabase(int code)
{
    d->database.close();
    if (!d->waitingSince.isValid()) {
        d->waitingSince.start();
        qCWarning(lcStoreService).noquote().nospace()
            << "Database " << d->databasePath << " cannot be used now (SQLite code " << code
            << "), trying again for " << d->retryLimit / 1000.0 << " s";
    }
    if (d->waitingSince.elapsed() >= d->retryLimit) {
        giveUp(code);
        return;
    }
    d->retryTimer.start(d->retryInterval);
}

// Gives up on the database and leaves the file as it is.
void StoreService::giveUp(int code)
{
    d->retryTimer.stop();
    if (d->database.isOpen())
        d->database.close();
    qCCritical(lcStoreService) << "Database" << d->databasePath
                               << "cannot be used, keeping it as it is (SQLite code" << code << ")";
    if (d->toastSink) {
        if (code == store::SqliteFull) {
            d->toastSink->raiseError(lcStoreService(), diskFullText(), QStringLiteral("diskfull"), -1, false);
        } else {
            d->toastSink->raiseError(lcStoreService(),
                tr("The local database is locked by another program or cannot be read. Nothing was deleted; "
                   "close the other program and restart the client."),
                QStringLiteral("storefailure"), -1, true);
        }
    }
    account()->setStoreState(data::Account::StoreFailure);
}

void StoreService::onMigrationFinished(MigrationManager::MigrationResult result)
{
    qCDebug(lcStoreService) << "MigrationManager finished migration database with result:" << result;
    if (result != MigrationManager::Failure) {
        d->migrationDone = true;
        d->waitingSince.invalidate();
        createIndexes();
        checkReady();
        return;
    }

    const int code = store::sqlitePrimaryCode(d->migrationManager.lastErrorCode());
    // A lock of another program: each step rolled back what it did, so the run can simply be
    // made again once the lock is gone.
    if (store::isSqliteBusy(code)) {
        qCWarning(lcStoreService) << "Database migration met a lock, trying again";
        waitForDatabase(code);
        return;
    }
    ++d->migrationFailureCount;
    qCCritical(lcStoreService) << "Database migration failed";
    // A full disk or a file that cannot be read or written says nothing about the data: replacing
    // the database would lose them, and a new file would fail the same way.
    if (store::isSqliteUnavailable(code) || d->migrationFailureCount > 1) {
        giveUp(code);
        return;
    }
    replaceDatabase();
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

void StoreService::releaseCacheMemory()
{
    if (!d->database.isOpen())
        return;
    QSqlQuery query(d->database);
    if (!query.exec(QStringLiteral("PRAGMA shrink_memory")))
        qCWarning(lcStoreService) << "Could not release the page cache:" << query.lastError();
}

bool StoreService::vacuum()
{
    QSqlQuery query(d->database);
    query.prepare(QStringLiteral("VACUUM"));
    if (query.exec()) {
        qCInfo(lcStoreService) << "Database has been vacuumed";
        return true;
    }
    qCWarning(lcStoreService) << "Failed to vacuum database, error:" << query.lastError();
    return false;
}

void StoreService::clearCacheTables()
{
    // SQLite may overwrite every page it frees (secure_delete, on in Debian's build): emptying the
    // tables would write the whole database anew page by page, about 50 MB with 10,000 contacts and
    // 100,000 messages, and hold the window for half a second and more. Here the pages are only
    // freed, and the vacuum right after writes the database without them: nothing of the deleted
    // rows stays in the file. A vacuum that fails now is made at the next start.
    QSqlQuery pragma(d->database);
    const QVariant secureDelete
        = pragma.exec(QStringLiteral("PRAGMA secure_delete")) && pragma.next() ? pragma.value(0) : QVariant();
    pragma.finish();
    // Setting it answers with the new value: a statement left unfinished would keep the vacuum from
    // running.
    if (secureDelete.isValid()) {
        pragma.exec(QStringLiteral("PRAGMA secure_delete = FAST"));
        pragma.finish();
    }
    const bool cleared = d->settingsStore->clearCacheTables();
    // The connection stays open: the stores keep statements prepared on it (reopening would leave
    // them answering from a closed connection) and its settings (synchronous writes) last only as
    // long as it does.
    const bool vacuumed = cleared && vacuum();
    if (secureDelete.isValid()) {
        pragma.exec(QStringLiteral("PRAGMA secure_delete = %1").arg(secureDelete.toInt()));
        pragma.finish();
    }
    if (!cleared) {
        qCCritical(lcStoreService) << "Failed to clear cache tables.";
        giveUp(store::sqlitePrimaryCode(d->settingsStore->lastQueryError()));
        return;
    }
    if (!vacuumed)
        d->settingsStore->setInt(QStringLiteral("client~lastVacuum"), 0);
}

void StoreService::createIndexes()
{
    for (const QString& statement : kIndexes) {
        QSqlQuery query(d->database);
        if (!query.exec(statement))
            qCWarning(lcStoreService) << "Could not create index:" << query.lastError().text() << statement;
    }
}

void StoreService::reset()
{
    qCInfo(lcStoreService) << "Resetting local database";
    d->storeOpened = false;
    d->retryTimer.stop();
    if (d->database.isOpen())
        d->database.close();
    account()->setStoreState(data::Account::StoreInitial);
    for (const QString& suffix : kCompanionSuffixes) {
        const QString file = d->databasePath + suffix;
        if (QFile::exists(file) && !QFile::remove(file))
            qCWarning(lcStoreService) << "Failed to remove database file:" << file;
    }
    openStore();
    Q_EMIT databaseReset();
}

// An incompatible database gives way to a new one; its file is kept beside it under a dated name.
void StoreService::replaceDatabase()
{
    qCInfo(lcStoreService) << "Resetting local database";
    d->storeOpened = false;
    d->retryTimer.stop();
    if (d->database.isOpen())
        d->database.close();
    account()->setStoreState(data::Account::StoreInitial);
    if (!moveAside()) {
        d->storeOpened = true;
        giveUp(store::SqliteCantOpen);
        return;
    }
    openStore();
    Q_EMIT databaseReset();
}

bool StoreService::moveAside()
{
    if (!QFile::exists(d->databasePath))
        return true;
    const QFileInfo info(d->databasePath);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target;
    for (int n = 0; target.isEmpty() || QFile::exists(target); ++n) {
        target = info.dir().filePath(QStringLiteral("%1-replaced-%2%3.%4")
                                         .arg(info.completeBaseName(), stamp,
                                             n ? QStringLiteral("-%1").arg(n) : QString(), info.suffix()));
    }
    for (const QString& suffix : kCompanionSuffixes) {
        const QString file = d->databasePath + suffix;
        if (QFile::exists(file) && !QFile::rename(file, target + suffix)) {
            qCCritical(lcStoreService)
                << "Could not move the database aside:" << file << "to" << target + suffix;
            return false;
        }
    }
    d->movedAsidePath = target;
    qCWarning(lcStoreService) << "Moved the incompatible database aside to" << target;
    return true;
}

void StoreService::closeStore()
{
    d->storeOpened = false;
    d->retryTimer.stop();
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

QString StoreService::connectionName() const
{
    return d->connectionName;
}

} // namespace service
