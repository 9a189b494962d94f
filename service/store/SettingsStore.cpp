/*
 * Looks settings up on the command line, in the environment and in the database, and owns the user
 * directory with its lock. findUserDir() fills the parser, the environment copy and the directory
 * on its first call, and the lookups, the lock and the installation id all build on that state.
 * configure() registers a further option before init() takes the lock and then parses the command
 * line strictly. Lookups of one key end in readColumn(), which tells a missing row from a failed
 * read. Writes of one key go through insertOrUpdate() or deleteKey(), each in a store transaction
 * that the map setters and clearCacheTables() wrap in a larger one.
 */
#include "service/store/SettingsStore.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "service/store/StoreTransaction.h"
#include "service/store/settings/Options.h"
#include "util/ProcessExit.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStorageInfo>

#include <cstdio>

Q_LOGGING_CATEGORY(lcSettingsStore, "service.SettingsStore")

namespace service {

namespace {

// isUserDirLocked(), lockUserDir() and setupLockFile() must all use this one name, or the probe
// would test a different file from the one a running client holds.
const QString kLockFileName = QStringLiteral("client.lock");
const QString kInstallationIdFileName = QStringLiteral("installationid");
// Put before every environment name that is looked up: an envName of FOO is read from QV_FOO.
const QString kEnvPrefix = QStringLiteral("QV_");

// Class-wide state: filled once at start, read afterwards.
QCommandLineParser S_CMD_LINE_PARSER;
// A copy taken by the first findUserDir(). It is empty before that call, and later changes to the
// process environment do not reach it.
QProcessEnvironment S_ENV;
// Kept as an absolute path, so a later change of the working directory does not move it.
QDir S_USERDIR;
bool S_INITIALIZED = false;
// The id made in this run when the installation id file could not be written, so that the
// installation keeps one id for the whole run.
QUuid s_unsavedInstallationId;
// The user directory's lock, taken before the store started (lockUserDir()), until the store takes it.
std::unique_ptr<QLockFile> s_takenLock;

// The first source that is set wins: option, environment variable, the platform's application data
// location, then a folder below the temporary path. Needs the parser to have parsed and S_ENV to
// be filled.
QString userDirPath()
{
    // Being set is what counts, not having a text: an option given with an empty value yields an
    // empty path here, and findUserDir() then ends the process rather than trying the next source.
    if (S_CMD_LINE_PARSER.isSet(options::userDir.name))
        return S_CMD_LINE_PARSER.value(options::userDir.name);
    const QString variable = kEnvPrefix + options::userDir.envName;
    if (S_ENV.contains(variable))
        return S_ENV.value(variable);
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!appData.isEmpty())
        return appData;
    if (!QDir::tempPath().isEmpty())
        return QDir::tempPath() + QStringLiteral("/quvera");
    return QString();
}

// QCoreApplication::arguments() needs an application object. If the first findUserDir() runs
// before there is one, the directory is settled without the command line and stays so for the run.
QStringList applicationArguments()
{
    return QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
}

// QSaveFile writes to a temporary file and renames it on commit(), so a failed write never leaves
// half an id under the path. commit() also fails after a failed write(), which is why that result
// is not checked separately.
bool writeInstallationId(const QString& path, const QUuid& id)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(id.toString(QUuid::WithBraces).toUtf8());
    return file.commit();
}

// The separator keeps groups apart: "client" becomes "client~", which matches
// "client~isInitialized" but not a key that starts with "clients~".
QString settingPrefix(const QString& prefix)
{
    return prefix + QLatin1Char('~');
}

} // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::~SettingsStore() = default;

// Only the first call does the work; later ones return a fresh QDir for the stored path, so a
// caller that changes its copy does not affect the others.
QDir SettingsStore::findUserDir()
{
    if (S_INITIALIZED)
        return QDir(S_USERDIR.absolutePath());

    // The environment and the parser must both be ready before userDirPath() asks them. The result
    // of parse() is ignored because options registered later, such as debugMode, are still unknown
    // at this point; processCommandLine() parses again and does report errors.
    S_ENV = QProcessEnvironment::systemEnvironment();
    S_CMD_LINE_PARSER.addOption(options::commandLineOption(options::userDir));
    S_CMD_LINE_PARSER.parse(applicationArguments());

    const QString path = userDirPath();
    if (path.isEmpty()) {
        qCCritical(lcSettingsStore) << "Could not find a suitable userdir";
        util::endProcess(7);
    }

    QDir dir(path);
    // The permissions are narrowed only for a directory created here; one that already exists
    // keeps those it has.
    if (!dir.exists()) {
        qCInfo(lcSettingsStore) << "Userdir does not exist, create it";
        if (!QDir().mkpath(dir.absolutePath()))
            qCCritical(lcSettingsStore) << "Could not create userdir" << dir.absolutePath();
        // The user directory holds the user's databases and credentials: owner only.
        QFile::setPermissions(
            dir.absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    S_USERDIR = QDir(dir.absolutePath());
    S_INITIALIZED = true;
    return QDir(S_USERDIR.absolutePath());
}

// Probes by taking the lock for a moment and giving it back. Only a lock held elsewhere counts as
// locked: when the lock file cannot be created for another reason, such as missing permissions,
// the answer is false.
bool SettingsStore::isUserDirLocked()
{
    QLockFile lock(findUserDir().filePath(kLockFileName));
    // With QLockFile's default of 30 seconds, the lock of a client that has been running longer
    // could be treated as stale and taken over by this probe.
    lock.setStaleLockTime(0);
    if (lock.tryLock(0)) {
        lock.unlock();
        return false;
    }
    return lock.error() == QLockFile::LockFailedError;
}

// Takes the lock ahead of init(). False means that another holder has it. Any other failure
// returns true without a lock, so that setupLockFile() tries again and reports the cause to the
// user.
bool SettingsStore::lockUserDir()
{
    auto lock = std::make_unique<QLockFile>(findUserDir().filePath(kLockFileName));
    // Only a lock of a process that no longer runs is stale, however long the holder has run.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        // A QLockFile releases its lock when destroyed, so the object has to outlive this function
        // until setupLockFile() adopts it.
        s_takenLock = std::move(lock);
        return true;
    }
    return lock->error() != QLockFile::LockFailedError;
}

// Hands out the shared parser itself, so options added through the pointer take part in the strict
// parse of init().
QCommandLineParser* SettingsStore::cmdLineParser()
{
    return &S_CMD_LINE_PARSER;
}

QProcessEnvironment SettingsStore::environment()
{
    return S_ENV;
}

// Returns the stored id, or makes and stores one when there is no file yet. A file that cannot be
// read or holds no valid id gives a null id and is left as it is, so callers must expect a null
// result.
QUuid SettingsStore::installationId()
{
    const QString path = findUserDir().filePath(kInstallationIdFileName);
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcSettingsStore) << "Can't read installationId from" << path;
            return QUuid();
        }
        // The trimming lets a file that ends in a line break still parse.
        const QUuid id = QUuid::fromString(QString::fromUtf8(file.readAll()).trimmed());
        if (id.isNull())
            qCWarning(lcSettingsStore) << "installationId file does not hold an id:" << path;
        return id;
    }

    // While writing keeps failing, each call reuses this id and tries to store it again.
    if (s_unsavedInstallationId.isNull()) {
        s_unsavedInstallationId = QUuid::createUuid();
        qCInfo(lcSettingsStore) << "could not determine installationId, created new:"
                                << s_unsavedInstallationId.toString(QUuid::WithBraces);
    }
    // A copy, because the static is cleared after a successful write while the id still has to be
    // returned. From then on the file answers.
    const QUuid id = s_unsavedInstallationId;
    if (writeInstallationId(path, id))
        s_unsavedInstallationId = QUuid();
    else
        qCWarning(lcSettingsStore) << "Can't write installationId to" << path;
    return id;
}

// Has to run before init(): an option not registered by then is an error to processCommandLine(),
// which ends the process with code 1.
void SettingsStore::configure()
{
    findUserDir();
    S_CMD_LINE_PARSER.addOption(options::commandLineOption(options::debugMode));
}

// The lock comes before the command line, so a second start on a directory in use ends before its
// options are checked.
void SettingsStore::init()
{
    AbstractService::init();
    setupLockFile();
    if (QCoreApplication* app = QCoreApplication::instance())
        processCommandLine(*app);
}

// The lock file is the first file that a start writes: when it cannot be made the user learns
// why, on standard error and through the signal (the application shows it in a window).
void SettingsStore::reportUnwritableUserDir()
{
    const QString dir = QDir::toNativeSeparators(findUserDir().absolutePath());
    const QStorageInfo storage(dir);
    // Full means less free space than one block, with 4096 bytes as the least threshold. With
    // blocks of 512 bytes, 3000 free bytes count as full and 5000 do not. When the storage cannot
    // be determined, the general message about write access is used.
    const bool full = storage.isValid() && storage.bytesAvailable() < qMax(storage.blockSize(), 4096);
    const QString message = full
        ? tr("quvera Client cannot start: the disk that holds its data folder %1 is full. Free some "
             "space on it and start the client again.")
              .arg(dir)
        : tr("quvera Client cannot start: it cannot write to its data folder %1. Make sure that the "
             "folder can be written and start the client again.")
              .arg(dir);
    // Reads the name from m_lockFile, so setupLockFile() must have set that member before calling
    // this.
    qCCritical(lcSettingsStore).noquote()
        << "Can't create lock file" << m_lockFile->fileName() << "-" << message;
    std::fputs((message + u'\n').toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    // The caller ends the process right after this returns, so only slots that run directly get to
    // show the message.
    Q_EMIT userDirUnwritable(message);
}

void SettingsStore::processCommandLine(const QCoreApplication& app)
{
    // QCommandLineParser::process() ends the process with exit(), which runs static destructors
    // while the log writer's thread is still running. Print what it would print and end the process
    // without them instead.
    const auto endProcess = [](const QString& text, FILE* stream, int code) {
        std::fputs(text.toLocal8Bit().constData(), stream);
        util::endProcess(code);
    };
    QCommandLineParser& parser = S_CMD_LINE_PARSER;
    // Unlike the parse in findUserDir(), this one is strict: an unknown option or a missing value
    // prints the parser's error and ends with code 1.
    if (!parser.parse(app.arguments()))
        endProcess(app.applicationName() + QStringLiteral(": ") + parser.errorText() + u'\n', stderr, 1);
    const QStringList names = parser.optionNames();
    // Only the parser itself prints Qt's options; it ends the process with exit(), which the full
    // help may use: it runs without a log writer, as every help does.
    if (names.contains(QStringLiteral("help-all")) && app.property("HELP_FLAG_SET").toBool()) {
        std::fflush(stdout);
        parser.process(app);
    }
    // optionNames() returns the names as they were typed, so the short and the long form are both
    // tested. A help-all without the HELP_FLAG_SET property also lands here and gets the plain
    // help text, without Qt's own options.
    if (names.contains(QStringLiteral("h")) || names.contains(QStringLiteral("help"))
        || names.contains(QStringLiteral("help-all")))
        endProcess(parser.helpText(), stdout, 0);
}

// The lock is not released here; the aboutToQuit handler made in setupLockFile() does that.
void SettingsStore::stop() { }

// Leaves this store as the holder of the user directory's lock or ends the process with code 1. A
// help run takes no lock, so it works beside a running client, and m_lockFile then stays null.
void SettingsStore::setupLockFile()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app && app->property("HELP_FLAG_SET").toBool())
        return;

    // A lock taken by lockUserDir() must be adopted: a second QLockFile on the same file would
    // find it held by this very process and fail.
    if (s_takenLock) {
        m_lockFile = std::move(s_takenLock);
    } else {
        m_lockFile = std::make_unique<QLockFile>(findUserDir().filePath(kLockFileName));
        // Only a lock of a process that no longer runs is stale, however long the holder has run.
        m_lockFile->setStaleLockTime(0);
    }
    // An adopted lock is already held, so only one made here is tried, without waiting. The error
    // tells a directory in use, which is just logged, from one that cannot be written, which the
    // user is told about.
    if (!m_lockFile->isLocked() && !m_lockFile->tryLock(0)) {
        if (m_lockFile->error() == QLockFile::LockFailedError)
            qCDebug(lcSettingsStore) << "userDir is already used";
        else
            reportUnwritableUserDir();
        util::endProcess(1);
    }
    if (app) {
        // With this as context the connection ends with the store, so the handler never touches a
        // destroyed member; in that case the QLockFile's own destructor releases the lock.
        connect(app, &QCoreApplication::aboutToQuit, this, [this]() {
            if (m_lockFile)
                m_lockFile->unlock();
            m_lockFile.reset();
        });
    }
}

QDir SettingsStore::userDir() const
{
    return findUserDir();
}

bool SettingsStore::isStoreOpened()
{
    return db().isOpen();
}

// Asks the command line, the environment, the settings table and the cache table in that order,
// and returns the first hit. An empty option, envName or key skips its source. A failed read is
// treated like a missing row and ends in defaultValue.
QVariant SettingsStore::getValue(const QString& option, const QString& key, const QString& envName,
    const QVariant& defaultValue, const QVariant& emptyDefault)
{
    if (!option.isEmpty() && S_CMD_LINE_PARSER.isSet(option)) {
        // emptyDefault applies only to an option given without a text; an environment variable is
        // returned as it stands, even when empty.
        const QString value = S_CMD_LINE_PARSER.value(option);
        return value.isEmpty() ? emptyDefault : QVariant(value);
    }
    if (!envName.isEmpty() && S_ENV.contains(kEnvPrefix + envName))
        return S_ENV.value(kEnvPrefix + envName);
    if (!key.isEmpty()) {
        // Found means that a row exists, whatever it holds, so a stored null is returned rather
        // than the default.
        QVariant value;
        if (readColumn(QStringLiteral("settings"), QStringLiteral("value"), key, &value) == Read::Found)
            return value;
        if (readColumn(QStringLiteral("cache"), QStringLiteral("value"), key, &value) == Read::Found)
            return value;
    }
    return defaultValue;
}

QVariant SettingsStore::getValue(
    const QString& option, const QString& key, const QString& envName, const QVariant& defaultValue)
{
    return getValue(option, key, envName, defaultValue, defaultValue);
}

// Asks the same sources as getValue() except the cache table: for a key that exists only there,
// getValue() returns its value while this returns false.
bool SettingsStore::isSet(const QString& option, const QString& key, const QString& envName)
{
    if (!option.isEmpty() && S_CMD_LINE_PARSER.isSet(option))
        return true;
    if (!envName.isEmpty() && S_ENV.contains(kEnvPrefix + envName))
        return true;
    return !key.isEmpty() && keyExists(key);
}

// Keeps Failed apart from Absent so that readColumn() excuses a failed query only when the table
// is known to be missing.
SettingsStore::Read SettingsStore::tableExists(const QString& table)
{
    QSqlQuery query
        = prepareQuery(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = :name;"));
    query.bindValue(QStringLiteral(":name"), table);
    if (!execQuery(query, true))
        return Read::Failed;
    return query.next() ? Read::Found : Read::Absent;
}

// Writes to value only when it returns Found. A closed store counts as Absent, so lookups made
// before the database is open yield their defaults without an error. Table and column become part
// of the SQL text, since names cannot be bound, and must therefore be constants from the code; the
// key is bound.
SettingsStore::Read SettingsStore::readColumn(
    const QString& table, const QString& column, const QString& key, QVariant* value)
{
    if (!isStoreOpened())
        return Read::Absent;

    QSqlQuery query = prepareQuery(QStringLiteral("SELECT %1 FROM %2 WHERE key=(:key)").arg(column, table));
    query.bindValue(QStringLiteral(":key"), key);
    if (!execQuery(query, true)) {
        // Copied before tableExists() runs a statement of its own, which could replace the last
        // error that the log line below needs.
        const QSqlError error = lastQueryError();
        // A table that does not exist yet holds no value: the settings table of a new database
        // before its migration, and the cache table, which no schema step creates.
        if (tableExists(table) == Read::Absent)
            return Read::Absent;
        const QString what
            = column == QLatin1String("updated") ? QStringLiteral("updated") : QStringLiteral("value");
        qCCritical(lcSettingsStore).noquote() << QStringLiteral("Can't query %1 for key ").arg(what) + key
                + QStringLiteral(", error:") + error.text() + QStringLiteral(" (code ")
                + error.nativeErrorCode() + QLatin1Char(')');
        return Read::Failed;
    }
    if (!query.next())
        return Read::Absent;
    *value = query.value(0);
    return Read::Found;
}

SettingsStore::Read SettingsStore::readValue(const QString& key, QVariant* value)
{
    return readColumn(QStringLiteral("settings"), QStringLiteral("value"), key, value);
}

QVariant SettingsStore::getValue(const QString& key, const QVariant& defaultValue)
{
    QVariant value;
    if (readValue(key, &value) == Read::Found)
        return value;
    return defaultValue;
}

// Matches what setBool() stores: as text, "0", "false" and an empty string convert to false and
// anything else to true.
bool SettingsStore::getValueAsBool(const QString& key, bool defaultValue)
{
    return getValue(key, QVariant(defaultValue)).toBool();
}

QString SettingsStore::getValueAsString(const QString& key, const QString& defaultValue)
{
    return getValue(key, QVariant(defaultValue)).toString();
}

QByteArray SettingsStore::getValueAsByteArray(const QString& key, const QByteArray& defaultValue)
{
    return getValue(key, QVariant(defaultValue)).toByteArray();
}

// A missing key, a text that is not valid JSON and a JSON array all give an empty object, so the
// caller cannot tell them apart.
QJsonObject SettingsStore::getValueAsJson(const QString& key)
{
    const QByteArray bytes = getValue(key).toByteArray();
    if (bytes.isEmpty())
        return {};
    return QJsonDocument::fromJson(bytes).object();
}

// The default stands in only for a missing or empty value. A stored "[]" gives an empty list, as
// does a text that does not parse. Elements that are not strings become empty strings: ["a",1]
// gives "a" and "".
QStringList SettingsStore::getValueAsStringList(const QString& key, const QStringList& defaultList)
{
    const QByteArray bytes = getValue(key).toByteArray();
    if (bytes.isEmpty())
        return defaultList;
    QStringList result;
    const QJsonArray array = QJsonDocument::fromJson(bytes).array();
    for (const QJsonValue& element : array)
        result.append(element.toString());
    return result;
}

// The time of the last write as insertOrUpdate() stored it, in seconds since the epoch; an invalid
// QVariant when there is no such row or the read failed.
QVariant SettingsStore::getUpdated(const QString& key)
{
    QVariant value;
    if (readColumn(QStringLiteral("settings"), QStringLiteral("updated"), key, &value) == Read::Found)
        return value;
    return QVariant();
}

// A failed read also gives false, so false does not prove that the key is missing.
bool SettingsStore::keyExists(const QString& key)
{
    QVariant value;
    return readColumn(QStringLiteral("settings"), QStringLiteral("key"), key, &value) == Read::Found;
}

// Returns the group's values with the prefix cut off: for "contacts", the row
// "contacts~lastChangedEvent" appears as "lastChangedEvent". The defaults are not merged in; they
// are returned whole, and only when no row was found or the query failed.
QMap<QString, QVariant> SettingsStore::getValuesAsVariantMap(
    const QString& prefix, const QMap<QString, QVariant>& defaults)
{
    if (!isStoreOpened())
        return defaults;
    const QString groupPrefix = settingPrefix(prefix);
    // An exact prefix match: the wildcards of LIKE and its case folding would reach other groups.
    QSqlQuery query = prepareQuery(QStringLiteral(
        "SELECT value, key FROM settings WHERE substr(key, 1, length(:keyPrefLength)) = :keyPref;"));
    // The prefix is bound a second time so that SQLite measures it in the same characters as
    // substr(); QString::size() counts UTF-16 units and can be larger.
    query.bindValue(QStringLiteral(":keyPrefLength"), groupPrefix);
    query.bindValue(QStringLiteral(":keyPref"), groupPrefix);
    QMap<QString, QVariant> result;
    if (execQuery(query, false)) {
        while (query.next())
            result.insert(query.value(1).toString().mid(groupPrefix.size()), query.value(0));
    } else {
        qCCritical(lcSettingsStore).noquote() << QStringLiteral("Can't query values for prefix ") + prefix
                + QStringLiteral(", error:") + lastQueryError().text();
    }
    return result.isEmpty() ? defaults : result;
}

// Passes no defaults down, so an empty map clearly means that nothing was found.
QMap<QString, QString> SettingsStore::getValues(const QString& prefix, const QMap<QString, QString>& defaults)
{
    const QMap<QString, QVariant> values = getValuesAsVariantMap(prefix, {});
    if (values.isEmpty())
        return defaults;
    QMap<QString, QString> result;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        result.insert(it.key(), it.value().toString());
    return result;
}

bool SettingsStore::cacheKeyExists(const QString& key)
{
    QVariant value;
    return readColumn(QStringLiteral("cache"), QStringLiteral("value"), key, &value) == Read::Found;
}

QString SettingsStore::cacheGetValue(const QString& key, const QString& defaultText)
{
    QVariant value;
    if (readColumn(QStringLiteral("cache"), QStringLiteral("value"), key, &value) == Read::Found)
        return value.toString();
    return defaultText;
}

// An empty text removes the row, so later reads return their default instead of an empty string.
bool SettingsStore::setString(const QString& key, const QString& value)
{
    if (value.isEmpty())
        return deleteKey(key);
    return insertOrUpdate(key, value);
}

bool SettingsStore::setByteArray(const QString& key, const QByteArray& value)
{
    if (value.isEmpty())
        return deleteKey(key);
    return insertOrUpdate(key, value);
}

// Stored as decimal text; 0 is kept as "0" and, unlike an empty string, does not delete the key.
bool SettingsStore::setInt(const QString& key, qint64 value)
{
    return insertOrUpdate(key, QString::number(value));
}

bool SettingsStore::setUInt(const QString& key, quint64 value)
{
    return insertOrUpdate(key, QString::number(value));
}

bool SettingsStore::setBool(const QString& key, bool value)
{
    return insertOrUpdate(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool SettingsStore::setJsonObject(const QString& key, const QJsonObject& value)
{
    return insertOrUpdate(key, QJsonDocument(value).toJson(QJsonDocument::Compact));
}

bool SettingsStore::setJsonArray(const QString& key, const QJsonArray& value)
{
    return insertOrUpdate(key, QJsonDocument(value).toJson(QJsonDocument::Compact));
}

// An empty list is stored as "[]" rather than deleted, so getValueAsStringList() returns it as
// empty instead of falling back to its default.
bool SettingsStore::setStringList(const QString& key, const QStringList& value)
{
    return setJsonArray(key, QJsonArray::fromStringList(value));
}

// Stores all pairs or none. Empty values delete their keys, as in setString().
bool SettingsStore::setStringMap(const QMap<QString, QString>& values)
{
    if (!isStoreOpened())
        return false;
    store::StoreTransaction transaction(db());
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!setString(it.key(), it.value()))
            return false; // rolls back the whole map
    }
    return transaction.commit();
}

bool SettingsStore::setIntMap(const QMap<QString, qint64>& values)
{
    if (!isStoreOpened())
        return false;
    store::StoreTransaction transaction(db());
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!setInt(it.key(), it.value()))
            return false;
    }
    return transaction.commit();
}

// The transaction is opened before the lookup, so the check for the row and the write that depends
// on it belong together. A failed lookup stops here, because it would not be known which statement
// fits.
bool SettingsStore::insertOrUpdate(const QString& key, const QVariant& value)
{
    if (!isStoreOpened())
        return false;
    store::StoreTransaction transaction(db());
    if (!transaction.isActive())
        return false;
    QVariant stored;
    const Read existing = readColumn(QStringLiteral("settings"), QStringLiteral("key"), key, &stored);
    if (existing == Read::Failed)
        return false;
    const qint64 updated = QDateTime::currentSecsSinceEpoch();
    // Both statements use the same three placeholders, so one set of bindings serves either.
    QSqlQuery query = existing == Read::Found
        ? prepareQuery(
            QStringLiteral("UPDATE settings SET value=(:value), updated=(:updated) WHERE key=(:key);"))
        : prepareQuery(QStringLiteral(
            "INSERT OR IGNORE INTO settings (key, value, updated) values(:key, :value, :updated);"));
    query.bindValue(QStringLiteral(":key"), key);
    query.bindValue(QStringLiteral(":value"), value);
    query.bindValue(QStringLiteral(":updated"), updated);
    if (!execQuery(query, false)) {
        qCWarning(lcSettingsStore).noquote()
            << QStringLiteral("Updating value failed:") + lastQueryError().text();
        return false;
    }
    // On its own the write is stored only once its commit went through.
    return transaction.commit();
}

// Deleting a key that is not there succeeds too, since a DELETE that matches no row is not an
// error.
bool SettingsStore::deleteKey(const QString& key)
{
    if (!isStoreOpened())
        return false;
    store::StoreTransaction transaction(db());
    QSqlQuery query = prepareQuery(QStringLiteral("DELETE FROM settings WHERE key=(:key)"));
    query.bindValue(QStringLiteral(":key"), key);
    if (!transaction.isActive() || !execQuery(query, false))
        return false;
    return transaction.commit();
}

// Takes the prefix as it is, without adding the separator that getValuesAsVariantMap() adds:
// "contacts" reaches "contacts~x" but also "contactsOld~x", while "contacts~" reaches only the
// first.
bool SettingsStore::deleteAny(const QString& prefix)
{
    if (!isStoreOpened())
        return false;
    // An exact prefix match: a prefix holding "%" or "_" (a location's name, say) must not reach
    // other keys.
    QSqlQuery query = emptyQuery();
    query.prepare(QStringLiteral("DELETE FROM settings WHERE substr(key, 1, length(:keyLength)) = :key"));
    query.bindValue(QStringLiteral(":keyLength"), prefix);
    query.bindValue(QStringLiteral(":key"), prefix);
    return query.exec();
}

// Empties the tables filled by the sync and resets the marks that say how far it got, in one
// transaction. Other settings stay.
bool SettingsStore::clearCacheTables()
{
    if (!isStoreOpened())
        return false;
    // A table not named here keeps its rows when the cache is cleared.
    static const QStringList tables = {
        QStringLiteral("chatmarker"),
        QStringLiteral("chatmessage"),
        QStringLiteral("groupparticipant"),
        QStringLiteral("roster"),
        QStringLiteral("journal"),
        QStringLiteral("extensionswitch"),
        QStringLiteral("whatsapp"),
    };
    // Tables emptied without the marks would resume the sync from the old event position into
    // empty tables; marks without the tables would fetch everything again on top of what is there.
    store::StoreTransaction transaction(db());
    if (!transaction.isActive())
        return false;
    // One failing DELETE, for instance on a table that does not exist, returns without a commit,
    // so the tables already handled keep their rows as well.
    for (const QString& table : tables) {
        QSqlQuery query = prepareQuery(QStringLiteral("DELETE FROM ") + table);
        if (!execQuery(query, false))
            return false;
    }
    // The marks are written as "0" rather than as empty texts, which setString() would turn into
    // deletions.
    const bool marked = setStringMap({
        { QStringLiteral("eventsEvent~lastCached"), QStringLiteral("0") },
        { QStringLiteral("contacts~lastChangedEvent"), QStringLiteral("0") },
        { QStringLiteral("client~isInitialized"), QStringLiteral("0") },
    });
    if (!marked || !transaction.commit())
        return false;
    // The flag in memory changes only after the commit, so a failed clear leaves it in step with
    // the stored one. There may be no account, in which case only the stored mark is reset.
    if (data::Account* acc = account())
        acc->environment()->setIsInitialized(false);
    return true;
}

} // namespace service
