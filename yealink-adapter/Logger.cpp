#include "Logger.h"

#include "adapter.pb.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QThread>

#include <cstdio>
#include <sys/syscall.h>
#include <unistd.h>

Logger* Logger::m_instance = nullptr;

namespace {

qv::proto::adapter::LogMessage::LogLevel recordLevel(QtMsgType type)
{
    using Record = qv::proto::adapter::LogMessage;
    switch (type) {
    case QtInfoMsg:
        return Record::INFO;
    case QtWarningMsg:
        return Record::WARNING;
    case QtCriticalMsg:
        return Record::CRITICAL;
    case QtFatalMsg:
        return Record::FATAL;
    default:
        return Record::DEBUG;
    }
}

quint64 systemThreadId()
{
    return quint64(::syscall(SYS_gettid));
}

} // namespace

Logger::Logger(const QString& logFilePath, bool debug)
    : m_file(logFilePath)
{
    m_instance = this;
    qSetMessagePattern(
        QStringLiteral("[%{time}] [P%{pid}] [T%{threadid}] [%{type}] [%{category}] %{message}"));
    m_previousHandler = qInstallMessageHandler(&Logger::logMessageHandler);
    connect(this, &Logger::writeMessageAsync, this, &Logger::writeMessage, Qt::QueuedConnection);
    configureLoggingRules(debug);
}

Logger::~Logger()
{
    qInstallMessageHandler(m_previousHandler);
    m_instance = nullptr;
    m_file.close();
    m_stream.reset();
}

Logger* Logger::instance()
{
    return m_instance;
}

void Logger::configureLoggingRules(bool debug)
{
    QLoggingCategory::setFilterRules(
        QStringLiteral("*.debug=%1\n*.info=true\n*.warning=true\n*.critical=true\n")
            .arg(debug ? QStringLiteral("true") : QStringLiteral("false")));
}

QByteArray Logger::encodeRecord(QtMsgType type, const char* category, const QString& message)
{
    qv::proto::adapter::LogMessage record;
    record.set_level(recordLevel(type));
    record.set_threadid(std::to_string(systemThreadId()));
    record.set_message(message.toStdString());
    record.set_category(category ? category : "");
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    record.mutable_time()->set_seconds(ms / 1000);
    record.mutable_time()->set_nanos(int32_t(ms % 1000) * 1000000);
    const std::string bytes = record.SerializeAsString();
    return QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())).toBase64();
}

void Logger::logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    Logger* logger = m_instance;
    if (!logger) {
        qInstallMessageHandler(nullptr);
        qFatal("ERROR: Logger was not initialized properly!");
    }
    if (!logger->m_file.fileName().isEmpty()) {
        QString line = qFormatLogMessage(type, context, message);
        line.replace(QLatin1String("\\n"), QLatin1String("\n"));
        line.append(QLatin1Char('\n'));
        if (QThread::currentThread() == logger->thread())
            logger->writeMessage(line);
        else
            Q_EMIT logger->writeMessageAsync(line);
    } else {
        const QByteArray text = encodeRecord(type, context.category, message) + '\n';
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        std::fflush(stdout);
    }
    if (type == QtFatalMsg)
        std::abort();
}

void Logger::writeMessage(const QString& msg)
{
    if (!m_stream && !m_file.isOpen()) {
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
            // The message can no longer go to the file: Qt's own handler prints it.
            qInstallMessageHandler(m_previousHandler);
            qFatal("ERROR: Can't open log file!");
        }
        m_stream = std::make_unique<QTextStream>(&m_file);
    }
    if (m_stream->status() != QTextStream::Ok)
        return;
    *m_stream << msg;
    m_stream->flush();
}
