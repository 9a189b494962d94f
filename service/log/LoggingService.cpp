#include "service/log/LoggingService.h"

#include "adapter.pb.h"
#include "data/Account.h"
#include "data/Environment.h"
#include "data/log/LogWriteWorker.h"
#include "service/store/SettingsStore.h"
#include "util/ClientVersion.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLoggingCategory>
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace service::log {

Q_LOGGING_CATEGORY(lcLoggingService, "service.LoggingService")
Q_LOGGING_CATEGORY(lcSysInfo, "_stats.sysinfo")

namespace {

std::atomic<LoggingService*> s_instance { nullptr };

const char* const kReadOnlyOption = "QSQLITE_OPEN_READONLY";

// How long the quit waits for the log writer: longer than SQLite's own wait for a busy file.
constexpr int kWriterWaitMs = 10000;

QString logDbPathInUserDir()
{
    return SettingsStore::findUserDir().absoluteFilePath(QStringLiteral("log.db"));
}

QtMsgType adapterLevel(int level)
{
    switch (level) {
    case qv::proto::adapter::LogMessage::DEBUG:
        return QtDebugMsg;
    case qv::proto::adapter::LogMessage::INFO:
        return QtInfoMsg;
    case qv::proto::adapter::LogMessage::WARNING:
        return QtWarningMsg;
    case qv::proto::adapter::LogMessage::FATAL:
        return QtFatalMsg;
    default:
        return QtCriticalMsg;
    }
}

// The one-line system information. The platform service owns the full text; until it exists
// this gives the parts that need no platform service.
QString systemInformation()
{
    return QStringList { QStringLiteral("Client: %1").arg(util::clientVersion()),
        QStringLiteral("Qt: %1").arg(QString::fromLatin1(qVersion())),
        QStringLiteral("OS: %1").arg(QSysInfo::prettyProductName()),
        QStringLiteral("Host: %1").arg(QSysInfo::machineHostName()),
        QStringLiteral("Kernel: %1 %2").arg(QSysInfo::kernelType(), QSysInfo::kernelVersion()) }
        .join(QStringLiteral(", "));
}

// The line of the message pattern, "[%{time yyyy-MM-dd hh:mm:ss.zzz}] [P%{pid}] [T%{threadid}]
// [%{type}] [%{category}] %{message}", built without parsing the pattern for every message: a
// burst of lines must not wait for the date formatting.
QByteArray formatLine(QtMsgType type, const char* category, const QString& message)
{
    thread_local qint64 cachedSecond = -1;
    thread_local QByteArray cachedTime;
    thread_local const QByteArray threadPart
        = " [T" + QByteArray::number(static_cast<qint64>(::gettid())) + "] [";
    static const QByteArray pidPart = "] [P" + QByteArray::number(QCoreApplication::applicationPid());

    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 second = now / 1000;
    if (second != cachedSecond) {
        cachedSecond = second;
        cachedTime = QDateTime::fromSecsSinceEpoch(second)
                         .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                         .toLatin1();
    }
    const QByteArray text = message.toUtf8();
    QByteArray line;
    line.reserve(cachedTime.size() + text.size() + 96);
    line.append('[').append(cachedTime).append('.');
    const int millis = static_cast<int>(now % 1000);
    line.append(char('0' + millis / 100))
        .append(char('0' + millis / 10 % 10))
        .append(char('0' + millis % 10));
    line.append(pidPart).append(']').append(threadPart);
    line.append(LoggingService::qtLoglevelToString(type).toLatin1()).append("] [");
    line.append(category ? category : "default").append("] ").append(text);
    return line;
}

quint64 recordMilliseconds(const qv::proto::adapter::LogMessage& record)
{
    const auto& time = record.time();
    return static_cast<quint64>(time.seconds()) * 1000 + static_cast<quint64>(time.nanos()) / 1000000;
}

} // namespace

LoggingService::LoggingService()
{
    m_uploadTimer.setInterval(10000);
    s_instance.store(this);
}

LoggingService::~LoggingService()
{
    s_instance.store(nullptr);
}

data::LogWriteWorker* LoggingService::writer() const
{
    return m_writer.data();
}

LoggingService* LoggingService::instance()
{
    return s_instance.load();
}

bool LoggingService::debugModeOn()
{
    LoggingService* service = instance();
    data::Environment* environment = service ? service->m_environment.load() : nullptr;
    return environment && environment->debugMode();
}

void LoggingService::init()
{
    if (QCoreApplication* app = QCoreApplication::instance(); app && app->property("HELP_FLAG_SET").toBool())
        return;

    AbstractService::init();
    data::Environment* environment = account()->environment();
    m_environment.store(environment);
    configureLoggingRules(true);
    m_handlerReady.store(true);
    qInstallMessageHandler(logMessageHandler);
    qSetMessagePattern(QString::fromLatin1(MessagePattern));

    const QDir userDir = SettingsStore::findUserDir();
    environment->setClientDbPath(userDir.absoluteFilePath(QStringLiteral("client.db")));
    const QString logDbPath = userDir.absoluteFilePath(QStringLiteral("log.db"));
    environment->setLogDbPath(logDbPath);

    if (!m_debugModeConnected) {
        connect(environment, &data::Environment::debugModeChanged, this, &LoggingService::onDebugModeChanged);
        m_debugModeConnected = true;
    }
    onDebugModeChanged();

    if (lcSysInfo().isInfoEnabled())
        qCInfo(lcSysInfo).noquote() << systemInformation();

    m_readOnlyConfigs = initLogDbConfigs(logDbPath, QStringLiteral("RO"));

    auto* writer = new data::LogWriteWorker();
    m_writer = writer;
    connect(writer, &data::LogWriteWorker::databaseInitialized, this, [this] {
        for (data::LogDbConfig& config : m_readOnlyConfigs)
            openStore(config.db);
    });
    connect(writer, &data::LogWriteWorker::lastRowIdUpdated, this, [this] { m_uploadTimer.start(250); });
    connect(this, &LoggingService::setLastSentRowIdAsync, writer, &data::LogWriteWorker::setLastSentRowId,
        Qt::QueuedConnection);

    auto* thread = new QThread();
    thread->setObjectName(QStringLiteral("LogWriter"));
    m_writerThread = thread;
    writer->moveToThread(thread);
    connect(thread, &QThread::started, writer,
        [writer, logDbPath] { writer->run(initLogDbConfigs(logDbPath, QStringLiteral("RW"))); });
    m_writerForHandler.store(writer);
    thread->start(QThread::InheritPriority);
    // The upload of log rows to the server is not part of this client yet: the timer is set up
    // but sends nothing.
}

void LoggingService::stop()
{
    m_uploadTimer.stop();
    // Whatever was logged up to the quit is in the file, even if the process ends abruptly now.
    // Lines logged from here on are still stored, until stopWriter().
    data::LogWriteWorker* writer = m_writerForHandler.load();
    if (!writer)
        return;
    const auto written = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        writer,
        [writer, written] {
            writer->flushRows();
            written->release();
        },
        Qt::QueuedConnection);
    if (!written->tryAcquire(1, kWriterWaitMs))
        std::fputs("The log writer did not write the log in time\n", stderr);
}

void LoggingService::stopWriter()
{
    m_stopped.store(true);
    qInstallMessageHandler(nullptr);
    data::LogWriteWorker* writer = m_writerForHandler.exchange(nullptr);
    QThread* thread = m_writerThread.data();
    if (!writer || !thread)
        return;
    // After every line queued so far: write them, close the file (no journal stays behind) and end
    // the thread.
    QMetaObject::invokeMethod(
        writer,
        [writer] {
            writer->closeStore();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    if (!thread->wait(kWriterWaitMs))
        std::fputs("The log writer did not stop in time\n", stderr);
}

void LoggingService::configureLoggingRules(bool debug)
{
    const QString rules = QStringList {
        QStringLiteral("*.debug=%1").arg(debug ? QLatin1String("true") : QLatin1String("false")),
        QStringLiteral("*.info=true"),
        QStringLiteral("*.warning=true"),
        QStringLiteral("*.critical=true"),
        QStringLiteral("proto.xmpp=true"),
        QStringLiteral("proto.ws=true"),
        QStringLiteral("proto.messages=true"),
        QStringLiteral("proto.sip=true"),
        QStringLiteral("headset.PolyHeadset=true"),
        QStringLiteral("headset.SennheiserHeadset=true"),
        QStringLiteral("_stats.sysinfo=true"),
        QStringLiteral("qt.*.debug=false"),
        QStringLiteral("qt.*.info=false"),
        QStringLiteral("qt.*.warning=false"),
        QStringLiteral("vdtrace.*=false"),
        QStringLiteral("qt.qml.connections.warning=false"),
    }.join(QLatin1Char('\n'));
    QLoggingCategory::setFilterRules(rules);
}

void LoggingService::logMessageHandler(
    QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const char* category = context.category;
    if (category && qstrcmp(category, "default") == 0 && context.file
        && QByteArray::fromRawData(context.file, qstrlen(context.file)).endsWith(".qml"))
        return;

    LoggingService* service = instance();
    if (!service || !service->m_handlerReady.load())
        return;

    if (service->m_stopped.load()) {
        std::fprintf(stderr, "[%s] %s\n", category ? category : "default", message.toUtf8().constData());
        std::fflush(stderr);
        return;
    }
    if (type == QtDebugMsg && !debugModeOn())
        return;

    QByteArray line = formatLine(type, category, message);
    line.replace("\\n", "\n");
    line.append('\n');
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fflush(stdout);

    static const QString pid = QString::number(QCoreApplication::applicationPid());
    service->postRecord(QCoreApplication::applicationName(), pid,
        QString::number(static_cast<qint64>(::gettid())),
        static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()), type,
        category ? QString::fromUtf8(category) : QString(), message);
}

void LoggingService::postRecord(const QString& appName, const QString& pid, const QString& tid,
    quint64 timestamp, QtMsgType level, const QString& category, const QString& message)
{
    data::LogWriteWorker* writer = m_writerForHandler.load();
    if (!writer)
        return;
    writer->postLog(appName, pid, tid, timestamp, level, category, message);
}

void LoggingService::writeLog(const QString& appName, const QString& pid, const QString& tid,
    quint64 timestamp, QtMsgType level, const QString& category, const QString& message)
{
    postRecord(appName, pid, tid, timestamp, level, category, message);
}

void LoggingService::onDebugModeChanged()
{
    data::Environment* environment = m_environment.load();
    const bool debug = environment && environment->debugMode();
    configureLoggingRules(debug);
    if (debug && lcLoggingService().isDebugEnabled())
        qCDebug(lcLoggingService) << "System information\r\n" << systemInformation();
    m_logLevelTransmissionThreshold = debug ? 0 : 1;
}

QList<data::LogDbConfig> LoggingService::initLogDbConfigs(const QString& logDbPath, const QString& suffix)
{
    const QString name = QStringLiteral("%1%2").arg(QStringLiteral("mainLog"), suffix);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(logDbPath);
    return { data::LogDbConfig { db, logDbPath, name, QStringLiteral("p~lastTransmitRowid"), true } };
}

void LoggingService::openStore(QSqlDatabase& db)
{
    db.setConnectOptions(QString::fromLatin1(kReadOnlyOption));
    if (db.open())
        qCDebug(lcLoggingService) << "Opened log database:" << db.databaseName();
    else
        qCCritical(lcLoggingService) << "Unable to open database file:" << db.databaseName()
                                     << "error:" << db.lastError();
}

void LoggingService::resetLogDatabase()
{
    qCInfo(lcLoggingService) << "Resetting log database";
    for (data::LogDbConfig& config : m_readOnlyConfigs) {
        if (config.db.isOpen())
            config.db.close();
    }
    // In line with the rows: a line logged from now on lands in the new file.
    if (m_writer)
        m_writer->requestReset();
}

QString LoggingService::qtLoglevelToString(QtMsgType level)
{
    switch (level) {
    case QtDebugMsg:
        return QStringLiteral("debug");
    case QtWarningMsg:
        return QStringLiteral("warning");
    case QtCriticalMsg:
        return QStringLiteral("critical");
    case QtFatalMsg:
        return QStringLiteral("fatal");
    case QtInfoMsg:
        return QStringLiteral("info");
    }
    return QStringLiteral("critical");
}

QStringList LoggingService::getAllLogs(const QString& path)
{
    const QString file = path.isEmpty() ? logDbPathInUserDir() : path;
    if (!QFile::exists(file)) {
        qCCritical(lcLoggingService) << "Log database file" << file << "not found";
        return {};
    }

    const QString connection = QStringLiteral("qt_sql_log_ro_getAll_connection");
    QStringList lines;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setConnectOptions(QString::fromLatin1(kReadOnlyOption));
        db.setDatabaseName(file);
        if (!db.open()) {
            qCCritical(lcLoggingService)
                << "Unable to open database file:" << file << "error:" << db.lastError();
        } else {
            qCDebug(lcLoggingService) << "Opened log database:" << file;
            QSqlQuery query(db);
            query.prepare(
                QStringLiteral("SELECT rowid, app, timestamp, level, pid, tid, category, message FROM log "
                               "ORDER BY timestamp ASC"));
            if (!data::LogWriteWorker::execQuery(query)) {
                qCCritical(lcLoggingService) << "Could not get logs from db";
            } else {
                while (query.next()) {
                    const QDateTime time = QDateTime::fromMSecsSinceEpoch(query.value(2).toLongLong());
                    lines.append(QStringLiteral("[%1] [%2] [%3] [P%4] [T%5] [%6] [%7] %8\n")
                                     .arg(time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")),
                                         query.value(0).toString(), query.value(1).toString(),
                                         query.value(4).toString(), query.value(5).toString(),
                                         qtLoglevelToString(static_cast<QtMsgType>(query.value(3).toInt())),
                                         query.value(6).toString(), query.value(7).toString().trimmed()));
                }
            }
            query.finish();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return lines;
}

void LoggingService::logAdapter(
    const QString& name, const QString& pid, const qv::proto::adapter::LogMessage& record)
{
    LoggingService* service = instance();
    if (!service || !service->m_handlerReady.load())
        return;
    if (service->m_stopped.load()) {
        const std::string& category = record.category();
        std::fprintf(stderr, "[adapter:%s] %s\n", category.empty() ? "adapter" : category.c_str(),
            record.message().c_str());
        std::fflush(stderr);
        return;
    }

    const QtMsgType level = adapterLevel(record.level());
    if (level == QtDebugMsg && !debugModeOn())
        return;

    const quint64 timestamp = recordMilliseconds(record);
    const QString threadId = QString::fromStdString(record.threadid());
    const QString category = QString::fromStdString(record.category());
    const QString message = QString::fromStdString(record.message());
    const QString line = QStringLiteral("[%1] [AP%2] [AT%3] [%4] [%5] [%6] %7")
                             .arg(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(timestamp))
                                      .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")),
                                 pid, threadId, qtLoglevelToString(level), name, category, message);
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);

    service->postRecord(name, pid, threadId, timestamp, level, category, message);
}

} // namespace service::log
