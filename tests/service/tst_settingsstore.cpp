/*
 * Tests the settings store: its lookup through command line, environment, tables and defaults, its
 * typed reads and writes, and its answers when the database is closed, locked or incomplete.
 * Command line, environment and directory lock belong to a whole process, so those tests run this
 * executable again: startChild() passes a JSON task in an environment variable, main() hands over
 * to runChild(), and finishChild() parses the line that it prints. The other tests share one store
 * and one database, built by initTestCase() and emptied of settings by init().
 */
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "service/store/SettingsStore.h"
#include "service/store/StoreService.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/Options.h"
#include "support/FaultInjector.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <limits>

using service::SettingsStore;

namespace {

using Env = QMap<QString, QString>;

// Its presence alone makes the program act as a child; its content is the task as JSON.
const char* const kChildVariable = "SETTINGS_TEST_CHILD";

// The tables of cached server data.
const char* const kCacheTables[]
    = { "chatmarker", "chatmessage", "groupparticipant", "roster", "journal", "extensionswitch", "whatsapp" };

// The schema of the tables that the settings store touches.
void createTables(QSqlDatabase db, bool withCache)
{
    // The column updated has no default, unlike created, so a row inserted by plain SQL has no
    // update time. IF NOT EXISTS lets the function run on a database that already has the tables.
    QSqlQuery query(db);
    QVERIFY(query.exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT, "
                       "created INTEGER DEFAULT (strftime('%s','now')), updated INTEGER)"));
    // The cache table is optional because the store has to work without it, which
    // cacheFallbackWithoutTable() checks.
    if (withCache)
        QVERIFY(query.exec("CREATE TABLE IF NOT EXISTS cache (key TEXT PRIMARY KEY, value TEXT)"));
    for (const char* table : kCacheTables)
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (id TEXT)").arg(table)));
}

void insertRows(QSqlDatabase db, const QString& table, const QJsonObject& rows)
{
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        QSqlQuery query(db);
        // A placeholder cannot stand for a table name, so that one is put into the text, while key
        // and value are bound. Values must be JSON strings, since toString() turns other types
        // into an empty text.
        query.prepare(QStringLiteral("INSERT INTO %1 (key, value) VALUES (:key, :value)").arg(table));
        query.bindValue(":key", it.key());
        query.bindValue(":value", it.value().toString());
        if (!query.exec())
            qFatal("insert failed: %s", qPrintable(query.lastError().text()));
    }
}

// A client process in miniature: the settings store and the store service in a registry, all options
// registered, the command line processed by the settings store's init(). Reads its task from the
// environment and prints the results as JSON.
int runChild(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("quvera"));
    // An empty task is valid: without settings and queries the child opens an empty database and
    // prints an empty result list.
    const QJsonObject task = QJsonDocument::fromJson(qgetenv(kChildVariable)).object();

    service::Registry registry;
    auto* settings = new SettingsStore;
    settings->setPriority(10);
    registry.add(settings);
    auto* storeService = new service::StoreService;
    storeService->setPriority(15);
    registry.add(storeService);
    // The settings store works on the store service's connection, which is opened further down
    // under the same name.
    settings->setDatabase(storeService->store());

    QCommandLineParser* parser = SettingsStore::cmdLineParser();
    parser->addHelpOption();
    // These two options are left out here, yet the tests use both on the command line, so the
    // parser gets them by another way. QCommandLineParser refuses a name that it already has.
    for (const service::options::Option& option : service::options::all) {
        if (option.name != service::options::userDir.name && option.name != service::options::debugMode.name)
            parser->addOption(service::options::commandLineOption(option));
    }
    // Called by hand instead of through registry.initServices(), so the store service's own passes
    // do not run. With --help, a wrong option, an unusable directory or a locked one, the process
    // ends in here and prints no JSON.
    settings->setRegistry(&registry);
    settings->configure();
    settings->init();

    // The database can be opened only now, because init() settles which user directory applies.
    // The rows go in afterwards and are found by the queries below.
    QSqlDatabase db = storeService->store();
    db.setDatabaseName(settings->userDir().filePath("client.db"));
    if (!db.open())
        qFatal("cannot open database");
    createTables(db, task.value("cache").isObject());
    insertRows(db, "settings", task.value("settings").toObject());
    if (task.value("cache").isObject())
        insertRows(db, "cache", task.value("cache").toObject());

    QJsonObject out;
    out["installationId"] = SettingsStore::installationId().toString(QUuid::WithBraces);
    QJsonArray results;
    for (const QJsonValue& q : task.value("queries").toArray()) {
        // The five elements are the arguments of getValue() in their order, as query() packs them:
        // option, key, variable, default, and the default for an option without a value.
        const QJsonArray a = q.toArray();
        const QVariant value = settings->getValue(a.at(0).toString(), a.at(1).toString(), a.at(2).toString(),
            a.at(3).toVariant(), a.at(4).toVariant());
        // An invalid value becomes JSON null and anything else its text, so a boolean true arrives
        // as "true".
        results.append(value.isValid() ? QJsonValue(value.toString()) : QJsonValue());
    }
    out["results"] = results;
    // Compact JSON contains no line break, so the newline marks the end of the record. The flush
    // matters with "hold": output to a pipe is buffered, and the test would wait for it while the
    // child waits for the test.
    std::fputs(QJsonDocument(out).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);

    if (task.value("hold").toBool()) {
        // Keep the lock until the test closes our standard input.
        char line[16];
        // fgets() returns null at the end of the input, which comes when finishChild() closes the
        // write channel.
        while (std::fgets(line, sizeof line, stdin)) { }
    }
    return 0;
}

// An exit code of -1 stands for a child that did not end normally. The output stays empty if the
// child ended before it printed its line.
struct ChildResult
{
    int exitCode = -1;
    QJsonObject output;
    QByteArray stdErr;
};

// The process has no parent object, so the caller owns it and passes it to finishChild(), which
// deletes it, or deletes it itself.
QProcess* startChild(const QStringList& args, const QMap<QString, QString>& env, const QJsonObject& task)
{
    auto* process = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removes the variables of the surrounding environment, including the QV_USERDIR that
    // initTestCase() sets, so the child sees none but those in env. keys() returns a copy, so
    // removing within the loop is allowed.
    for (const QString& name : environment.keys()) {
        if (name.startsWith("QV_"))
            environment.remove(name);
    }
    for (auto it = env.cbegin(); it != env.cend(); ++it)
        environment.insert(it.key(), it.value());
    environment.insert(kChildVariable, QString::fromUtf8(QJsonDocument(task).toJson(QJsonDocument::Compact)));
    process->setProcessEnvironment(environment);
    process->start(QCoreApplication::applicationFilePath(), args);
    return process;
}

ChildResult finishChild(QProcess* process)
{
    ChildResult result;
    // Closes the child's standard input, which ends the waiting of a child started with "hold".
    // Others do not read it.
    process->closeWriteChannel();
    if (!process->waitForFinished(60000))
        process->kill();
    result.exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    // Just the first line is parsed, since the child ends its JSON with a newline.
    const QByteArray out = process->readAllStandardOutput();
    result.output = QJsonDocument::fromJson(out.left(out.indexOf('\n'))).object();
    result.stdErr = process->readAllStandardError();
    delete process;
    return result;
}

ChildResult runChildProcess(
    const QStringList& args, const QMap<QString, QString>& env, const QJsonObject& task)
{
    return finishChild(startChild(args, env, task));
}

// Keeps the argument order of getValue(), on which runChild() relies when it unpacks the array by
// index.
QJsonArray query(const QString& option, const QString& key, const QString& envName,
    const QJsonValue& defaultValue, const QJsonValue& emptyDefault)
{
    return QJsonArray { option, key, envName, defaultValue, emptyDefault };
}

// A task's list of one query. Braces around a single array would copy that array instead.
QJsonArray oneQuery(const QJsonArray& query)
{
    QJsonArray queries;
    queries.append(query);
    return queries;
}

} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    // Layered lookup, each case in a client process of its own.
    void lookupOrder_data();
    void lookupOrder();
    void everyOptionFromCommandLine();
    void everyOptionFromEnvironment();
    void unknownOptionExitsWithOne();
    void helpExitsWithZero();

    // User directory and lock.
    void emptyUserDirExitsWithSeven();
    void userDirCreatedOwnerOnly();
    void secondStoreOnLockedDirExits();

    // Settings table.
    void typedReads_data();
    void typedReads();
    void writesStoreTheirForms_data();
    void writesStoreTheirForms();
    void emptyTextRemovesRow();
    void updateRenewsUpdatedTime();
    void isSetSources();
    void stringMapAllOrNothing();
    void prefixReadsAndDeletes();
    void deleteAnyTakesPrefixLiterally();
    void cacheFallbackWithoutTable();
    void closedDatabaseGivesDefaults();
    void clearCacheTables_data();
    void clearCacheTables();
    void writeUnderLockReportsFailure_data();
    void writeUnderLockReportsFailure();
    void readBeforeTableExists();
    void installationIdStable();

private:
    // Also the directory that findUserDir() gives for this process, so the database, the
    // installation id and the fault injector's connection all refer to files in it.
    QTemporaryDir m_userDir;
    service::Registry* m_registry = nullptr;
    QSharedPointer<SettingsStore> m_settings;
    QSharedPointer<service::StoreService> m_storeService;

    // The store service's connection, that the settings store uses.
    QSqlDatabase db() const { return m_storeService->store(); }
};

void TestSettingsStore::initTestCase()
{
    QVERIFY(m_userDir.isValid());
    // The user directory of this process, found once.
    qputenv("QV_USERDIR", m_userDir.path().toUtf8());
    // This call settles the directory for the rest of the run, so the variable has to be set
    // before it. Absolute paths are compared because the two may be spelled differently.
    QCOMPARE(SettingsStore::findUserDir().absolutePath(), QDir(m_userDir.path()).absolutePath());

    m_registry = new service::Registry;
    auto* settings = new SettingsStore;
    m_registry->add(settings);
    auto* storeService = new service::StoreService;
    m_registry->add(storeService);
    settings->setDatabase(storeService->store());
    // configure() and init() are not called in this process, so no command line is parsed here.
    // The tests that need one use a child.
    settings->setRegistry(m_registry);
    m_settings = m_registry->get<SettingsStore>();
    m_storeService = m_registry->get<service::StoreService>();

    db().setDatabaseName(m_userDir.filePath("client.db"));
    QVERIFY(db().open());
    // Starts without a cache table; a test that needs one creates it, and init() drops it again.
    createTables(db(), false);
}

void TestSettingsStore::cleanupTestCase()
{
    // With this reference gone, deleting the registry can destroy the settings store.
    // m_storeService keeps its service alive until the test object itself is destroyed.
    m_settings.reset();
    delete m_registry;
}

void TestSettingsStore::init()
{
    // closedDatabaseGivesDefaults() closes the shared connection and could fail before it opens it
    // again; the tests after it would then all fail as well.
    if (!db().isOpen())
        QVERIFY(db().open());
    QSqlQuery query(db());
    QVERIFY(query.exec("DELETE FROM settings"));
    // Undoes what single tests add: isSetSources() creates the cache table and
    // stringMapAllOrNothing() the trigger. Both would change the results of later tests.
    QVERIFY(query.exec("DROP TABLE IF EXISTS cache"));
    QVERIFY(query.exec("DROP TRIGGER IF EXISTS refuse_b"));
}

void TestSettingsStore::lookupOrder_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Env>("env");
    QTest::addColumn<QJsonObject>("task");
    QTest::addColumn<QJsonValue>("expected");

    const QJsonArray proxyPort = query("proxyPort", "proxyDetails~port", "PROXYPORT", "3128", "3128");
    // Holds a value in both tables, so that the rows below can peel off one layer after the other:
    // 1111 from the option, 2222 from the variable, 8080 from settings, 7070 from the cache and
    // 3128 as the default.
    const QJsonObject stored { { "settings", QJsonObject { { "proxyDetails~port", "8080" } } },
        { "cache", QJsonObject { { "proxyDetails~port", "7070" } } }, { "queries", oneQuery(proxyPort) } };
    const QJsonObject cacheOnly { { "cache", QJsonObject { { "proxyDetails~port", "7070" } } },
        { "queries", oneQuery(proxyPort) } };

    QTest::newRow("option beats all") << QStringList { "--proxyPort", "1111" }
                                      << Env { { "QV_PROXYPORT", "2222" } } << stored << QJsonValue("1111");
    QTest::newRow("variable beats table")
        << QStringList() << Env { { "QV_PROXYPORT", "2222" } } << stored << QJsonValue("2222");
    QTest::newRow("table beats cache") << QStringList() << Env() << stored << QJsonValue("8080");
    QTest::newRow("cache beats default") << QStringList() << Env() << cacheOnly << QJsonValue("7070");
    QTest::newRow("default") << QStringList() << Env() << QJsonObject { { "queries", oneQuery(proxyPort) } }
                             << QJsonValue("3128");
    // The option was given, if without text, so the lookup ends there: the result is "d" and not
    // the variable's "env.example".
    QTest::newRow("option with empty value gives the empty default")
        << QStringList { "--server=" } << Env { { "QV_SERVER", "env.example" } }
        << QJsonObject { { "queries", oneQuery(query("server", "connection~server", "SERVER", "d", "d")) } }
        << QJsonValue("d");
    // A flag carries no value, so its presence yields the last argument of the query, true, and
    // the "0" in the table is not consulted.
    QTest::newRow("flag gives the empty default")
        << QStringList { "--debugMode" } << Env()
        << QJsonObject { { "settings", QJsonObject { { "client~debugMode", "0" } } },
               { "queries", oneQuery(query("debugMode", "client~debugMode", "DEBUGMODE", false, true)) } }
        << QJsonValue("true");
    // The lookup does not interpret the variable. The caller gets the text "0" and not false, and
    // the "1" in the table is passed over.
    QTest::newRow("variable set to 0 is the text 0")
        << QStringList() << Env { { "QV_DEBUGMODE", "0" } }
        << QJsonObject { { "settings", QJsonObject { { "client~debugMode", "1" } } },
               { "queries", oneQuery(query("debugMode", "client~debugMode", "DEBUGMODE", false, true)) } }
        << QJsonValue("0");
    // Set to nothing is still set: the result is the empty text, not "none".
    QTest::newRow("empty variable counts")
        << QStringList() << Env { { "QV_CALLWAVFILE", "" } }
        << QJsonObject { { "queries", oneQuery(query("callWavFile", "", "CALLWAVFILE", "none", "none")) } }
        << QJsonValue("");
    QTest::newRow("option file beats variable file")
        << QStringList { "--callWavFile", "/a.wav" } << Env { { "QV_CALLWAVFILE", "/b.wav" } }
        << QJsonObject { { "queries", oneQuery(query("callWavFile", "", "CALLWAVFILE", "", "")) } }
        << QJsonValue("/a.wav");
    // The query names HEADSET_SUPPORT_DISABLED, so the variable formed from the option's own name
    // has no effect and the default "unset" comes back.
    QTest::newRow("variable name is the caller's, not the option's")
        << QStringList() << Env { { "QV_DISABLEHEADSETSUPPORT", "1" } }
        << QJsonObject { { "queries",
               oneQuery(query("disableHeadsetSupport", "", "HEADSET_SUPPORT_DISABLED", "unset", true)) } }
        << QJsonValue("unset");
    // A row with an empty key does exist in the table, which shows that the lookup leaves the
    // table out instead of finding nothing there.
    QTest::newRow("empty key skips the table")
        << QStringList() << Env()
        << QJsonObject { { "settings", QJsonObject { { "", "stored" } } },
               { "queries", oneQuery(query("", "", "", "default", "default")) } }
        << QJsonValue("default");
}

void TestSettingsStore::lookupOrder()
{
    QFETCH(QStringList, args);
    QFETCH(Env, env);
    QFETCH(QJsonObject, task);
    QFETCH(QJsonValue, expected);

    QTemporaryDir dir;
    // A fresh directory for each row keeps the lock and the database of one child from reaching
    // the next.
    const ChildResult result = runChildProcess(QStringList { "--userDir", dir.path() } + args, env, task);
    QVERIFY2(result.exitCode == 0, result.stdErr.constData());
    QCOMPARE(result.output.value("results").toArray().at(0), expected);
}

void TestSettingsStore::everyOptionFromCommandLine()
{
    QTemporaryDir dir;
    QStringList args { "--userDir", dir.path() };
    QJsonArray queries;
    QJsonArray expected;
    // userDir is left out because the child already gets it, with the directory it has to use.
    for (const service::options::Option& option : service::options::all) {
        if (option.name == service::options::userDir.name)
            continue;
        const QString name(option.name);
        args << "--" + name;
        if (option.takesValue)
            args << "value-of-" + name;
        // The two defaults differ so that the results can be told apart: "flag" means that the
        // option was seen, "default" that it was not.
        queries.append(query(name, QString(option.key), QString(option.envName), "default", "flag"));
        expected.append(option.takesValue ? "value-of-" + name : QStringLiteral("flag"));
    }
    const ChildResult result = runChildProcess(args, {}, QJsonObject { { "queries", queries } });
    QVERIFY2(result.exitCode == 0, result.stdErr.constData());
    QCOMPARE(result.output.value("results").toArray(), expected);
}

void TestSettingsStore::everyOptionFromEnvironment()
{
    // The variable names as users set them.
    const QMap<QString, QString> variables {
        { "debugMode", "QV_DEBUGMODE" },
        { "noUpdate", "QV_NO_UPDATE" },
        { "forceTouchMode", "QV_FORCE_TOUCH_MODE" },
        { "script", "QV_SCRIPT" },
        { "logMessages", "QV_LOG_MESSAGES" },
        { "featureFlags", "QV_FEATURE_FLAGS" },
        { "server", "QV_SERVER" },
        { "sipDebugLogging", "QV_SIP_DEBUG_LOGGING" },
        { "callWavFile", "QV_CALLWAVFILE" },
        { "disableQueueState", "QV_DISABLE_QUEUE_STATE" },
        { "limitJournalDays", "QV_LIMIT_JOURNAL_DAYS" },
        { "minimized", "QV_MINIMIZED" },
        { "proxyServer", "QV_PROXYSERVER" },
        { "proxyPort", "QV_PROXYPORT" },
        { "proxyUser", "QV_PROXYUSER" },
        { "proxyPassword", "QV_PROXYPASSWORD" },
        { "vidoraUrl", "QV_VIDORA_URL" },
        { "vidoraExternal", "QV_VIDORA_EXTERNAL" },
        { "vidoraWsPort", "QV_VIDORA_WS_PORT" },
        { "vidoraHttpPort", "QV_VIDORA_HTTP_PORT" },
        { "disableHeadsetSupport", "QV_HEADSET_SUPPORT_DISABLED" },
        { "logSennheiserMessages", "QV_LOG_SENNHEISER_MESSAGES" },
        { "logPolyMessages", "QV_LOG_POLY_MESSAGES" },
        { "useCustomNotificationsAsDefault", "QV_USE_CUSTOM_NOTIFICATIONS_AS_DEFAULT" },
        { "qvRendererMode", "QV_RENDERER_MODE" },
        { "rdp", "QV_RDP" },
        { "disableVideo", "QV_DISABLE_VIDEO" },
    };
    QTemporaryDir dir;
    QMap<QString, QString> env;
    QJsonArray queries;
    QJsonArray expected;
    for (const service::options::Option& option : service::options::all) {
        const QString name(option.name);
        if (!variables.contains(name))
            continue;
        // The expected names are written out in full in the table above, so a changed envName
        // fails here even though the lookup would still agree with itself.
        QCOMPARE("QV_" + QString(option.envName), variables.value(name));
        // Flags get a text like the others: a variable gives its content even where the option
        // takes no value, so "env-debugMode" is expected for debugMode.
        env.insert(variables.value(name), "env-" + name);
        queries.append(query(name, QString(option.key), QString(option.envName), "default", "flag"));
        expected.append("env-" + name);
    }
    // Catches a name in the table that no option has any more, which the loop would pass over in
    // silence.
    QCOMPARE(queries.size(), variables.size());
    const ChildResult result
        = runChildProcess({ "--userDir", dir.path() }, env, QJsonObject { { "queries", queries } });
    QVERIFY2(result.exitCode == 0, result.stdErr.constData());
    QCOMPARE(result.output.value("results").toArray(), expected);
}

void TestSettingsStore::unknownOptionExitsWithOne()
{
    QTemporaryDir dir;
    const ChildResult unknown = runChildProcess({ "--userDir", dir.path(), "--noSuchOption" }, {}, {});
    QCOMPARE(unknown.exitCode, 1);
    QVERIFY2(unknown.stdErr.contains("noSuchOption"), unknown.stdErr.constData());

    // proxyPort takes a value and stands last, so nothing is left to fill it. That ends the child
    // with 1, like the unknown option.
    const ChildResult missingValue = runChildProcess({ "--userDir", dir.path(), "--proxyPort" }, {}, {});
    QCOMPARE(missingValue.exitCode, 1);
}

void TestSettingsStore::helpExitsWithZero()
{
    QTemporaryDir dir;
    // Started directly, because the help text has many lines and finishChild() would parse the
    // first one as JSON and drop the rest.
    auto* process = startChild({ "--userDir", dir.path(), "--help" }, {}, {});
    QVERIFY(process->waitForFinished(60000));
    const QByteArray help = process->readAllStandardOutput();
    QCOMPARE(process->exitCode(), 0);
    delete process;
    QVERIFY(help.contains("--userDir <userDir>"));
    // The parser wraps long descriptions.
    QVERIFY(help.contains("Set user directory."));
    QVERIFY(help.contains("QV_USERDIR"));
    QVERIFY(help.contains("Debug Mode."));
    QVERIFY(help.contains("--proxyPort <proxyPort>"));
}

void TestSettingsStore::emptyUserDirExitsWithSeven()
{
    // The option is present but empty, and no other directory is used in its place: the child
    // gives up with its own exit code.
    const ChildResult result = runChildProcess({ "--userDir=" }, {}, {});
    QCOMPARE(result.exitCode, 7);
    QVERIFY2(result.stdErr.contains("Could not find a suitable userdir"), result.stdErr.constData());
}

void TestSettingsStore::userDirCreatedOwnerOnly()
{
    QTemporaryDir base;
    // Neither "nested" nor "user" exists yet, so the child has to create both levels. The variable
    // names another directory, which must not even be created, since the option wins.
    const QString userDir = base.filePath("nested/user");
    auto* process = startChild({ "--userDir", userDir }, { { "QV_USERDIR", base.filePath("other") } },
        QJsonObject { { "hold", true } });
    // The child prints after its init(), so output to read means that the directory and the lock
    // file exist. "hold" keeps the child running during the checks.
    QVERIFY(process->waitForReadyRead(60000));

    const QFileInfo info(userDir);
    QVERIFY(info.isDir());
    QVERIFY(!QFileInfo::exists(base.filePath("other")));
    const QFileDevice::Permissions permissions = info.permissions();
    QCOMPARE(permissions & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The bits of group and others are picked out and compared with an empty set, so a single
    // right for anyone but the owner fails.
    QCOMPARE(permissions
            & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
        QFileDevice::Permissions());
    QVERIFY(QFileInfo::exists(userDir + "/client.lock"));

    const ChildResult result = finishChild(process);
    QCOMPARE(result.exitCode, 0);
    QFile idFile(userDir + "/installationid");
    QVERIFY(idFile.open(QIODevice::ReadOnly));
    const QByteArray id = idFile.readAll();
    // A UUID in braces has 32 digits, four hyphens and two braces, 38 characters. A line break at
    // the end of the file would make it 39.
    QCOMPARE(id.size(), 38);
    QVERIFY(!QUuid::fromString(QString::fromUtf8(id)).isNull());
    QCOMPARE(QString::fromUtf8(id), result.output.value("installationId").toString());
}

void TestSettingsStore::secondStoreOnLockedDirExits()
{
    QTemporaryDir dir;
    QTemporaryDir otherDir;
    auto* first = startChild({ "--userDir", dir.path() }, {}, QJsonObject { { "hold", true } });
    // Waits until the first child has its lock. If the second one started earlier, it could get
    // the lock itself and the result would depend on timing.
    QVERIFY(first->waitForReadyRead(60000));

    const ChildResult second = runChildProcess({ "--userDir", dir.path() }, {}, {});
    QCOMPARE(second.exitCode, 1);
    QVERIFY(second.output.isEmpty());

    // A counter-check while the first child still runs: the lock covers one directory, not all
    // clients of the machine.
    const ChildResult elsewhere = runChildProcess({ "--userDir", otherDir.path() }, {}, {});
    QCOMPARE(elsewhere.exitCode, 0);

    QCOMPARE(finishChild(first).exitCode, 0);
    // Released with its process: the directory is free again.
    QCOMPARE(runChildProcess({ "--userDir", dir.path() }, {}, {}).exitCode, 0);
}

void TestSettingsStore::typedReads_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("asBool");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<QString>("asString");

    QTest::newRow("1") << "1" << true << 1 << "1";
    QTest::newRow("0") << "0" << false << 0 << "0";
    // The int column shows the rule for unsuitable text: "FaLsE" and "abc" read as 0 and not as
    // the caller's 99. For bool, anything other than 0 and the word false is true.
    QTest::newRow("false any case") << "FaLsE" << false << 0 << "FaLsE";
    QTest::newRow("text") << "abc" << true << 0 << "abc";
    QTest::newRow("number") << "-42" << true << -42 << "-42";
}

void TestSettingsStore::typedReads()
{
    QFETCH(QString, stored);
    QVERIFY(m_settings->setString("client~x", stored));
    // The default is true for each of these rows, so the false expected for "0" and "FaLsE" must
    // come from the stored text.
    QTEST(m_settings->getValueAsBool("client~x", !stored.isEmpty()), "asBool");
    QTEST(m_settings->getValueAs<int>("client~x", 99), "asInt");
    QTEST(m_settings->getValueAsString("client~x", "default"), "asString");
    // Missing rows give the caller's default.
    QCOMPARE(m_settings->getValueAs<int>("client~missing", 99), 99);
    QCOMPARE(m_settings->getValueAsBool("client~missing", true), true);
}

void TestSettingsStore::writesStoreTheirForms_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("column");

    // Both numbers lie outside the smaller types: -9000000000 does not fit into 32 bits, and the
    // next one is the largest unsigned 64-bit value, beyond the signed range.
    QTest::newRow("int") << "int" << QByteArray("-9000000000");
    QTest::newRow("uint") << "uint" << QByteArray("18446744073709551615");
    QTest::newRow("bool") << "bool" << QByteArray("1");
    QTest::newRow("json object") << "object" << QByteArray(R"({"a":1})");
    QTest::newRow("json array") << "array" << QByteArray(R"([1,"x"])");
    QTest::newRow("string list") << "list" << QByteArray(R"(["a","b c"])");
    // The length is given so that the bytes are taken as they are. They are control characters,
    // which a detour through formatted text could alter.
    QTest::newRow("bytes") << "bytes" << QByteArray("\x01\x02", 2);
}

void TestSettingsStore::writesStoreTheirForms()
{
    QFETCH(QString, kind);
    const QString key = "test~" + kind;
    bool ok = false;
    // The kind selects the setter. ok starts as false, so a kind without a branch fails the test
    // instead of passing unnoticed.
    if (kind == "int")
        ok = m_settings->setInt(key, -9000000000LL);
    else if (kind == "uint")
        ok = m_settings->setUInt(key, std::numeric_limits<quint64>::max());
    else if (kind == "bool")
        ok = m_settings->setBool(key, true);
    else if (kind == "object")
        ok = m_settings->setJsonObject(key, QJsonObject { { "a", 1 } });
    else if (kind == "array")
        ok = m_settings->setJsonArray(key, QJsonArray { 1, "x" });
    else if (kind == "list")
        ok = m_settings->setStringList(key, { "a", "b c" });
    else if (kind == "bytes")
        ok = m_settings->setByteArray(key, QByteArray("\x01\x02", 2));
    QVERIFY(ok);
    // Reads the column as bytes and so sees the form in which it was written. A typed read could
    // hide a wrong form by converting it back.
    QTEST(m_settings->getValueAsByteArray(key), "column");

    if (kind == "list")
        QCOMPARE(m_settings->getValueAsStringList(key), QStringList({ "a", "b c" }));
    if (kind == "object")
        QCOMPARE(m_settings->getValueAsJson(key), QJsonObject({ { "a", 1 } }));
}

void TestSettingsStore::emptyTextRemovesRow()
{
    QVERIFY(m_settings->setString("client~theme", "dark"));
    QVERIFY(m_settings->setString("client~themeOther", "x"));
    // Storing an empty text counts as a successful write although it deletes the row. Readers then
    // get their own default instead of an empty value.
    QVERIFY(m_settings->setString("client~theme", QString()));
    QVERIFY(!m_settings->keyExists("client~theme"));
    QCOMPARE(m_settings->getValueAsString("client~theme", "light"), QStringLiteral("light"));
    // Only the exact key goes.
    QVERIFY(m_settings->keyExists("client~themeOther"));
    QVERIFY(m_settings->setByteArray("client~themeOther", QByteArray()));
    QVERIFY(!m_settings->keyExists("client~themeOther"));
    QCOMPARE(m_settings->getValueAsStringList("client~none", { "d" }), QStringList({ "d" }));
    QVERIFY(m_settings->getValueAsJson("client~none").isEmpty());
}

void TestSettingsStore::updateRenewsUpdatedTime()
{
    QVERIFY(!m_settings->getUpdated("client~debugMode").isValid());
    QVERIFY(m_settings->setBool("client~debugMode", true));
    QSqlQuery query(db());
    // Puts old times into the row by hand, so that a renewed value can be told from a kept one
    // without waiting for the clock.
    QVERIFY(query.exec("UPDATE settings SET updated = 1000, created = 5 WHERE key = 'client~debugMode'"));
    QCOMPARE(m_settings->getUpdated("client~debugMode").toLongLong(), 1000);

    // Taken before the write. Times count whole seconds, so an update within the same second is
    // equal and has to be accepted.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    QVERIFY(m_settings->setBool("client~debugMode", false));
    QVERIFY(m_settings->getUpdated("client~debugMode").toLongLong() >= before);
    // created still holds 5, so the row was updated in place. Deleting and inserting it again
    // would have set the column to the current time.
    QVERIFY(query.exec("SELECT created, value FROM settings WHERE key = 'client~debugMode'"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 5);
    QCOMPARE(query.value(1).toString(), QStringLiteral("0"));
}

void TestSettingsStore::isSetSources()
{
    // This process has QV_USERDIR in its snapshot and no command line.
    QVERIFY(m_settings->isSet("", "", "USERDIR"));
    // A key without a row and a variable that does not exist: no source has a value. Variable
    // names are passed without their QV_ prefix.
    QVERIFY(!m_settings->isSet("", "client~x", "NOSUCHVARIABLE"));
    QVERIFY(m_settings->setString("client~x", "1"));
    QVERIFY(m_settings->isSet("", "client~x", ""));
    QSqlQuery query(db());
    QVERIFY(query.exec("CREATE TABLE cache (key TEXT PRIMARY KEY, value TEXT)"));
    QVERIFY(query.exec("INSERT INTO cache VALUES ('client~cached', 'v')"));
    // The cache does not count.
    QVERIFY(!m_settings->isSet("", "client~cached", ""));
    // getValue() does fall back to the cache for the same key, so "set" and "has a value" are
    // different questions here.
    QCOMPARE(m_settings->getValue("", "client~cached", "", "d").toString(), QStringLiteral("v"));
}

void TestSettingsStore::stringMapAllOrNothing()
{
    QVERIFY(m_settings->setString("a", "old-a"));
    QSqlQuery query(db());
    // A map is written in key order, so "a" has already been changed when "b" is refused. ABORT
    // undoes the failed statement alone, so getting "old-a" back takes a rollback of the whole
    // transaction.
    QVERIFY(query.exec("CREATE TRIGGER refuse_b BEFORE INSERT ON settings WHEN NEW.key = 'b' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("SQL Query failed.*"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Updating value failed:.*"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Transaction Failed.*"));
    QVERIFY(!m_settings->setStringMap({ { "a", "new-a" }, { "b", "new-b" }, { "c", "new-c" } }));
    QCOMPARE(m_settings->getValueAsString("a"), QStringLiteral("old-a"));
    QVERIFY(!m_settings->keyExists("b"));
    QVERIFY(!m_settings->keyExists("c"));

    // The trigger is still in place but reacts to "b" alone. That this write succeeds also shows
    // that the failed transaction was closed.
    QVERIFY(m_settings->setIntMap({ { "a", 1 }, { "c", 3 } }));
    QCOMPARE(m_settings->getValueAs<int>("c", 0), 3);
}

void TestSettingsStore::prefixReadsAndDeletes()
{
    for (const char* key : { "client~lastVacuum", "client~announcement~data", "clientX~other",
             "shortcuts~dial", "shortcuts~openRoster", "shortcutsExtra~x" })
        QVERIFY(m_settings->setString(key, "v"));

    // The group is named without its "~", and the keys come back without the group:
    // "client~announcement~data" becomes "announcement~data". "clientX~other" belongs to another
    // group.
    const QMap<QString, QString> client = m_settings->getValues("client", {});
    QCOMPARE(client.keys(), QStringList({ "announcement~data", "lastVacuum" }));
    QCOMPARE(m_settings->getValues("nothing", { { "d", "1" } }), (QMap<QString, QString> { { "d", "1" } }));

    // Unlike getValues(), deleteAny() takes the separator as part of the prefix; without it,
    // "shortcutsExtra~x" would match as well.
    QVERIFY(m_settings->deleteAny("shortcuts~"));
    QVERIFY(!m_settings->keyExists("shortcuts~dial"));
    QVERIFY(!m_settings->keyExists("shortcuts~openRoster"));
    QVERIFY(m_settings->keyExists("shortcutsExtra~x"));
    QVERIFY(m_settings->keyExists("client~lastVacuum"));
}

void TestSettingsStore::deleteAnyTakesPrefixLiterally()
{
    // Location names are the user's text: wildcards in them must not reach other keys.
    for (const char* key :
        { "location~history~devices~50%", "location~history~devices~5000", "loginDetails~user",
            "logindetails~user", "connection~db_011acc_debug", "connection~dbX011acc_debug" })
        QVERIFY(m_settings->setString(key, "v"));

    // Each of the three calls meets a trap of SQL's LIKE: "%" would also match "5000", upper and
    // lower case would count as equal for "logindetails", and "_" would match the "X" in
    // "dbX011acc".
    QVERIFY(m_settings->deleteAny("location~history~devices~50%"));
    QVERIFY(m_settings->keyExists("location~history~devices~5000"));
    QVERIFY(m_settings->deleteAny("loginDetails~"));
    QVERIFY(m_settings->keyExists("logindetails~user"));
    QVERIFY(m_settings->deleteAny("connection~db_"));
    QVERIFY(m_settings->keyExists("connection~dbX011acc_debug"));

    // A key whose team name repeats the group keeps the rest of its name.
    QVERIFY(m_settings->setString("journal~journal~filterOptions", "{}"));
    // Only the first "journal~" is cut off. Removing every occurrence would leave "filterOptions"
    // and lose half of the name.
    QVERIFY(m_settings->getValues("journal").contains("journal~filterOptions"));
}

void TestSettingsStore::cacheFallbackWithoutTable()
{
    // From here on a warning fails the test: the absent cache table has to count as having no
    // value, not as an error to report.
    QTest::failOnWarning(QRegularExpression(".*"));
    QVERIFY(!m_settings->cacheKeyExists("k"));
    QCOMPARE(m_settings->cacheGetValue("k", "d"), QStringLiteral("d"));
    QCOMPARE(m_settings->getValue("", "k", "", "d").toString(), QStringLiteral("d"));
}

void TestSettingsStore::closedDatabaseGivesDefaults()
{
    QVERIFY(m_settings->setString("client~x", "stored"));
    db().close();
    // Set after the close, so the calls below must cope with a closed connection quietly: reads
    // give the caller's default, and writes and deletions report false.
    QTest::failOnWarning(QRegularExpression(".*"));
    QVERIFY(!m_settings->isStoreOpened());
    QCOMPARE(m_settings->getValueAsString("client~x", "d"), QStringLiteral("d"));
    QVERIFY(!m_settings->setString("client~x", "new"));
    QVERIFY(!m_settings->keyExists("client~x"));
    QVERIFY(!m_settings->deleteAny("client~"));
    QVERIFY(!m_settings->clearCacheTables());
    QCOMPARE(m_settings->getValues("client", { { "d", "1" } }).value("d"), QStringLiteral("1"));
    QVERIFY(db().open());
    // The row from before the close is still there, so neither the refused write nor the refused
    // deletion was made up for when the connection opened again.
    QCOMPARE(m_settings->getValueAsString("client~x", "d"), QStringLiteral("stored"));
}

void TestSettingsStore::clearCacheTables_data()
{
    QTest::addColumn<QString>("refused"); // the table whose deletion fails; empty for none
    QTest::newRow("all cleared") << QString();
    for (const char* table : kCacheTables)
        QTest::newRow(table) << QString::fromLatin1(table);
    // Tables emptied but the marks not written would resume the sync into empty tables.
    QTest::newRow("marks") << QStringLiteral("settings");
}

// The cache tables and the marks of the last sync are cleared together or not at all; the other
// settings stay.
void TestSettingsStore::clearCacheTables()
{
    QFETCH(QString, refused);
    QSqlQuery query(db());
    for (const char* table : kCacheTables)
        QVERIFY(query.exec(QStringLiteral("INSERT INTO %1 VALUES ('row')").arg(table)));
    QVERIFY(m_settings->setString("eventsEvent~lastCached", "e42"));
    QVERIFY(m_settings->setString("contacts~lastChangedEvent", "17"));
    QVERIFY(m_settings->setString("client~isInitialized", "1"));
    QVERIFY(m_settings->setString("audio~ringtone", "bell"));
    // The flag in memory is a second copy of client~isInitialized. It has to follow the outcome of
    // the transaction and is checked below along with the row.
    m_settings->account()->environment()->setIsInitialized(true);
    testsupport::FaultInjector faults(m_userDir.filePath("client.db"));
    if (!refused.isEmpty()) {
        // The marks are overwritten in rows that exist, so for the settings table an UPDATE is
        // made to fail, and for the cache tables the DELETE.
        QVERIFY(faults.failOn(refused, refused == "settings" ? "UPDATE" : "DELETE"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("SQL Query failed.*"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Transaction Failed.*"));
        if (refused == "settings")
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Updating value failed:.*"));
    }

    QCOMPARE(m_settings->clearCacheTables(), refused.isEmpty());
    // One row per table was inserted above. After a failure in any table, the others must have
    // their row back, too.
    const int rows = refused.isEmpty() ? 0 : 1;
    for (const char* table : kCacheTables) {
        QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM %1").arg(table)));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), rows);
        // Ends the SELECT, which has rows left to fetch as far as SQLite knows and would keep
        // reading from the database until then.
        query.finish();
    }
    const bool cleared = refused.isEmpty();
    // The marks are set to "0" and not deleted, whereas the ringtone, an ordinary setting, keeps
    // its value in both outcomes.
    QCOMPARE(m_settings->getValueAsString("eventsEvent~lastCached"), cleared ? "0" : "e42");
    QCOMPARE(m_settings->getValueAsString("contacts~lastChangedEvent"), cleared ? "0" : "17");
    QCOMPARE(m_settings->getValueAsString("client~isInitialized"), cleared ? "0" : "1");
    QCOMPARE(m_settings->getValueAsString("audio~ringtone"), QStringLiteral("bell"));
    QCOMPARE(m_settings->account()->environment()->isInitialized(), !cleared);
    // The failures must go first, because the refused table would reject the DELETE below as well.
    // init() does not empty the cache tables, so leftover rows would upset the counts of the next
    // row.
    faults.removeFailures();
    for (const char* table : kCacheTables)
        QVERIFY(query.exec(QStringLiteral("DELETE FROM %1").arg(table)));
}

// A write that is not stored reports failure: another program reading the file keeps the commit
// from going through, another one writing keeps the statement from running.
void TestSettingsStore::writeUnderLockReportsFailure_data()
{
    QTest::addColumn<testsupport::FaultInjector::Lock>("lock");
    QTest::addColumn<QString>("write");
    using Lock = testsupport::FaultInjector::Lock;
    // Each way of writing is tried against both locks, which makes eight rows.
    for (const char* write : { "setString", "setStringMap", "setIntMap", "insertOrUpdate" }) {
        QTest::addRow("%s, reader", write) << Lock::Shared << QString::fromLatin1(write);
        QTest::addRow("%s, writer", write) << Lock::Reserved << QString::fromLatin1(write);
    }
}

void TestSettingsStore::writeUnderLockReportsFailure()
{
    QFETCH(testsupport::FaultInjector::Lock, lock);
    QFETCH(QString, write);
    testsupport::FaultInjector faults(m_userDir.filePath("client.db"));
    QVERIFY(faults.holdLock(lock));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Transaction .*"));
    // Under a writer's lock the statement itself fails and logs two messages of its own. Under a
    // reader's lock the statement runs and the transaction message is the one to expect.
    if (lock == testsupport::FaultInjector::Lock::Reserved) {
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("SQL Query failed.*"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Updating value failed:.*"));
    }
    QElapsedTimer timer;
    timer.start();
    // Starts as true, so the check below passes only if the write reported its failure.
    bool stored = true;
    if (write == "setString")
        stored = m_settings->setString("client~locked", "v");
    else if (write == "setStringMap")
        stored = m_settings->setStringMap({ { "client~locked", "v" } });
    else if (write == "setIntMap")
        stored = m_settings->setIntMap({ { "client~locked", 1 } });
    else
        stored = m_settings->insertOrUpdate("client~locked", "v");
    QVERIFY(!stored);
    // The main thread waits a moment for the lock, not seconds.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    // The lock is released before the check, so the read is not hindered and shows that no part of
    // the write was left behind.
    faults.releaseLock();
    QVERIFY(!m_settings->keyExists("client~locked"));
}

// A new database has no settings table until its migration: reading before is reading absent
// values, not a failure.
void TestSettingsStore::readBeforeTableExists()
{
    QSqlQuery query(db());
    // Renamed and not dropped, so the table can be put back with its schema. init() deletes rows
    // but does not create this table, so later tests depend on the way back.
    QVERIFY(query.exec("ALTER TABLE settings RENAME TO settings_aside"));
    // The handler catches critical messages as well as warnings. It replaces the one of QTest, so
    // ignoreMessage() has no effect while it is installed.
    QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
              if (type == QtCriticalMsg || type == QtWarningMsg)
                  QFAIL(qPrintable(QStringLiteral("logged: ") + text));
          });
    QCOMPARE(m_settings->getValueAsString("client~version", "d"), QStringLiteral("d"));
    QVariant value;
    QCOMPARE(m_settings->readValue("client~version", &value), SettingsStore::Read::Absent);
    QVERIFY(!m_settings->keyExists("client~version"));
    // Has to happen before the second half, which expects a critical message through
    // ignoreMessage().
    qInstallMessageHandler(previous);
    QVERIFY(query.exec("ALTER TABLE settings_aside RENAME TO settings"));
    // A table that exists but cannot be read is a failure, and says so.
    QVERIFY(query.exec("ALTER TABLE settings RENAME COLUMN value TO old_value"));
    QTest::ignoreMessage(QtCriticalMsg,
        QRegularExpression("Can't query value for key client~version, error:.*no such column.*"));
    // The table is there this time but lacks the column, so the query fails for a reason other
    // than an absent table, and the result tells the two apart.
    QCOMPARE(m_settings->readValue("client~version", &value), SettingsStore::Read::Failed);
    QVERIFY(query.exec("ALTER TABLE settings RENAME COLUMN old_value TO value"));
}

void TestSettingsStore::installationIdStable()
{
    const QString file = m_userDir.filePath("installationid");
    QFile::remove(file);
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("could not determine installationId, created new:.*"));
    const QUuid first = SettingsStore::installationId();
    QVERIFY(!first.isNull());
    // No message is announced for this call: the id now comes from the file that the first call
    // wrote.
    QCOMPARE(SettingsStore::installationId(), first);

    QVERIFY(QFile::remove(file));
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("could not determine installationId, created new:.*"));
    // With the file gone, a new id is made, so an id that was saved once is not handed out from
    // memory.
    const QUuid second = SettingsStore::installationId();
    QVERIFY(second != first);

    // An id that cannot be saved stays the same for the whole run.
    QVERIFY(QFile::remove(file));
    // With the user directory moved away, the id cannot be saved.
    const QString away = m_userDir.path() + "-away";
    // The shared database is in this directory too, so no test step touches it until the directory
    // is moved back.
    QVERIFY(QDir().rename(m_userDir.path(), away));
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("could not determine installationId, created new:.*"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Can't write installationId.*"));
    const QUuid unsaved = SettingsStore::installationId();
    // The second call announces the failed write again but no new id: the unsaved one is kept in
    // memory, and each call tries to save it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Can't write installationId.*"));
    QCOMPARE(SettingsStore::installationId(), unsaved);
    QVERIFY(QDir().rename(away, m_userDir.path()));
    QVERIFY(!unsaved.isNull());
    // Saved once it can be.
    QCOMPARE(SettingsStore::installationId(), unsaved);
    // Asked twice after the move back: the first call can write the kept id, and the second must
    // still give the same one.
    QCOMPARE(SettingsStore::installationId(), unsaved);

    // A file that holds no id gives the null id and stays as it is.
    QFile garbage(file);
    QVERIFY(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
    garbage.write("not an id");
    garbage.close();
    // The content is left alone and no new id takes its place, so a damaged file stays available
    // to be examined.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("installationId file does not hold an id.*"));
    QVERIFY(SettingsStore::installationId().isNull());
    QVERIFY(garbage.open(QIODevice::ReadOnly));
    QCOMPARE(garbage.readAll(), QByteArray("not an id"));
}

int main(int argc, char** argv)
{
    // Decided before QTest sees the arguments, since a child's --userDir and the like are meant
    // for the settings store and QTest would reject them.
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    // The same application name as in runChild(), so both kinds of process run under one name.
    app.setApplicationName(QStringLiteral("quvera"));
    TestSettingsStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsstore.moc"
