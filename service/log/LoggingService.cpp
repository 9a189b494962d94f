#include "service/log/LoggingService.h"

#include "adapter.pb.h"
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/PhonecallList.h"
#include "data/log/LogWriteWorker.h"
#include "logging.pb.h"
#include "message.pb.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/WebSocketConnectionTransport.h"
#include "service/platform/PlatformService.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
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

// The one-line system information, with secrets masked and the home directory as "~".
QString systemInformation()
{
    return PlatformService::systemInformation(true);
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
    m_uploadTimer.setInterval(m_uploadIdleMs);
    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(5000);
    connect(&m_uploadTimer, &QTimer::timeout, this, &LoggingService::sendLogs);
    // No refusal within the time: the server took the batch (it need not answer at all).
    connect(&m_settleTimer, &QTimer::timeout, this, [this] { settleBatch(true); });
    s_instance.store(this);
}

void LoggingService::setUploadTimings(int idleMs, int drainMs, int settleMs)
{
    m_uploadIdleMs = idleMs;
    m_uploadDrainMs = drainMs;
    m_settleTimer.setInterval(settleMs);
    if (m_uploadTimer.isActive())
        m_uploadTimer.start(idleMs);
    else
        m_uploadTimer.setInterval(idleMs);
}

LoggingService::~LoggingService()
{
    stopWriter();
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
    connect(writer, &data::LogWriteWorker::lastRowIdUpdated, this,
        [this] { m_uploadTimer.start(m_uploadDrainMs); });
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
    m_uploadTimer.start(m_uploadIdleMs);
}

void LoggingService::stop()
{
    m_uploadTimer.stop();
    m_settleTimer.stop();
    // Whatever was logged up to the quit is in the file, even if the process ends abruptly now; so
    // is the log upload's transmitted position, which the writer handles in the same order, so that
    // nothing is sent twice after a restart. Lines logged from here on are still stored, until
    // stopWriter().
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
    if (!thread->wait(kWriterWaitMs)) {
        std::fputs("The log writer did not stop in time\n", stderr);
        return;
    }
    delete writer;
    delete thread;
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
    if (db.open()) {
        data::LogWriteWorker::keepPageCacheSmall(db);
        qCDebug(lcLoggingService) << "Opened log database:" << db.databaseName();
    } else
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
    m_unsavedSentRowIds.clear();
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

namespace service::log {

namespace {

// The stored level numbers are Qt's message types.
qv::proto::logging::LogMessage::LogLevel uploadLevel(int stored)
{
    using Level = qv::proto::logging::LogMessage;
    switch (stored) {
    case QtDebugMsg:
        return Level::DEBUG;
    case QtWarningMsg:
        return Level::WARNING;
    case QtCriticalMsg:
        return Level::CRITICAL;
    case QtFatalMsg:
        return Level::FATAL;
    case QtInfoMsg:
        return Level::INFO;
    default:
        return Level::CRITICAL;
    }
}

} // namespace

bool LoggingService::throttleSendLogs() const
{
    const data::Account* owner = getRegistry() ? account() : nullptr;
    return owner && owner->calls()->callsCount() > 0;
}

void LoggingService::connectUpload()
{
    if (m_uploadConnected || !getRegistry() || !getRegistry()->has<ConnectionService>())
        return;
    const QSharedPointer<ConnectionService> connection = getRegistry()->get<ConnectionService>();
    auto* transport = qobject_cast<WebSocketConnectionTransport*>(connection->transport());
    if (!transport)
        return;
    m_uploadConnected = true;
    connect(
        connection.data(), &ConnectionService::serverMessageReceived, this, &LoggingService::onUploadAnswer);
    connect(transport, &WebSocketConnectionTransport::connected, this, [this] { ++m_connectionCount; });
    // A graceful close delivers what was sent before it: the batch counts as delivered.
    connect(transport, &WebSocketConnectionTransport::loggingOut, this, [this] {
        if (m_pending)
            settleBatch(true);
    });
    // A batch whose connection failed before it settled is sent again.
    connect(transport, &WebSocketConnectionTransport::failed, this, [this] {
        if (m_pending)
            settleBatch(false);
    });
}

void LoggingService::sendLogs()
{
    if (m_stopped.load())
        return;
    if (throttleSendLogs()) {
        m_uploadTimer.start(m_uploadIdleMs);
        return;
    }
    connectUpload();
    if (!getRegistry() || !getRegistry()->has<ConnectionService>())
        return;
    auto* transport
        = qobject_cast<WebSocketConnectionTransport*>(getRegistry()->get<ConnectionService>()->transport());
    if (!transport || !transport->isConnected())
        return;
    // One batch at a time: the next only once this one is settled, so that rows arrive in order.
    if (m_pending)
        return;
    for (data::LogDbConfig& config : m_readOnlyConfigs) {
        if (!config.db.isOpen())
            continue;
        qint64 lastRowId
            = data::LogWriteWorker::getValueFromLogSettingsTable(config.db, config.logDbKey, 0).toLongLong();
        if (const auto unsaved = m_unsavedSentRowIds.constFind(config.logDbKey);
            unsaved != m_unsavedSentRowIds.cend()) {
            if (lastRowId >= *unsaved)
                m_unsavedSentRowIds.erase(unsaved);
            else
                lastRowId = *unsaved;
        }
        qv::proto::message::ClientMessage message;
        const qint64 rowId
            = getLogs(config, message.mutable_log_messages_event()->mutable_messages(), lastRowId);
        if (rowId < 0) {
            m_uploadTimer.start(m_uploadIdleMs);
            continue;
        }
        const QString id = transport->sendSilentRequest(message);
        if (id.isEmpty()) {
            // Not sent (the connection's state refuses it): not counted, tried again later.
            m_uploadTimer.start(m_uploadIdleMs);
            continue;
        }
        m_pending = PendingBatch { id, rowId, config.logDbKey, m_connectionCount };
        m_settleTimer.start();
        return;
    }
}

void LoggingService::onUploadAnswer(const QString& id, const qv::proto::message::ServerMessage& msg)
{
    if (!m_pending || id != m_pending->requestId)
        return;
    settleBatch(msg.msg_case() != qv::proto::message::ServerMessage::kFailure);
}

void LoggingService::settleBatch(bool delivered)
{
    if (!m_pending)
        return;
    const PendingBatch batch = *m_pending;
    m_pending.reset();
    m_settleTimer.stop();
    if (delivered && batch.connection == m_connectionCount) {
        m_unsavedSentRowIds.insert(batch.logDbKey, batch.rowId);
        emit setLastSentRowIdAsync(batch.rowId, batch.logDbKey);
        return;
    }
    m_uploadTimer.start(m_uploadIdleMs);
}

qint64 LoggingService::getLogs(data::LogDbConfig& config,
    google::protobuf::RepeatedPtrField<qv::proto::logging::LogMessage>* messages, qint64 lastRowId)
{
    const int threshold = m_logLevelTransmissionThreshold;
    if (threshold != 0 && threshold != 1) {
        qCCritical(lcLoggingService).noquote()
            << QStringLiteral("Unable to getLogs, unknown LogLevelTransmissionThreshold value %1 given")
                   .arg(threshold);
        return -1;
    }
    // In rowid order: the rows after the last transmitted one, none skipped.
    QString statement = QStringLiteral(
        "SELECT rowid, timestamp, level, app, pid, tid, category, message FROM log "
        "WHERE rowid > :lastRowId AND category NOT IN ('proto.ws', 'proto.sip') AND timestamp > :seven");
    if (threshold == 1)
        statement += QStringLiteral(" AND (category LIKE '_stats%' OR level = 2 OR level = 3)");
    statement += QStringLiteral(" ORDER BY rowid ASC LIMIT 250");
    QSqlQuery query(config.db);
    query.prepare(statement);
    query.bindValue(QStringLiteral(":lastRowId"), lastRowId);
    query.bindValue(QStringLiteral(":seven"), QDateTime::currentDateTime().addDays(-7).toMSecsSinceEpoch());
    if (!data::LogWriteWorker::execQuery(query))
        return -1;
    qint64 highest = -1;
    while (query.next()) {
        qv::proto::logging::LogMessage* record = messages->Add();
        const qint64 milliseconds = query.value(1).toLongLong();
        record->mutable_timestamp()->set_seconds(milliseconds / 1000);
        record->mutable_timestamp()->set_nanos(int(milliseconds % 1000) * 1000000);
        record->set_level(uploadLevel(query.value(2).toInt()));
        QString category = query.value(6).toString();
        if (category.isEmpty())
            category = QStringLiteral("unknown");
        record->set_category(QStringLiteral("%1.%2").arg(query.value(3).toString(), category).toStdString());
        QString text = query.value(7).toString();
        if (text.size() > 250 && !category.startsWith(QLatin1String("_stats.")))
            text = text.left(247) + QStringLiteral("...");
        record->set_message(QStringLiteral("%1 pid=%2 tid=%3")
                                .arg(text, query.value(4).toString(), query.value(5).toString())
                                .toStdString());
        highest = qMax(highest, query.value(0).toLongLong());
    }
    if (!config.keep)
        config.db.close();
    return messages->empty() ? -1 : highest;
}

} // namespace service::log
