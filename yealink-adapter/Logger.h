#pragma once

#include <QFile>
#include <QObject>
#include <QString>
#include <QTextStream>

#include <memory>

// The helper program's one logger: the process-wide handler of Qt's logging. With a file path
// every message becomes a line of that file (written on the logger's thread); without one every
// message becomes one line on standard output, the base64 text of a serialised
// qv.proto.adapter.LogMessage, written and flushed by the thread that logs it.
class Logger : public QObject
{
    Q_OBJECT

public:
    Logger(const QString& logFilePath, bool debug);
    ~Logger() override;

    static Logger* instance();
    static void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    // Debug messages only with debug set; info, warning and critical always.
    static void configureLoggingRules(bool debug);
    // One standard-output record of a message (without its line feed).
    static QByteArray encodeRecord(QtMsgType type, const char* category, const QString& message);

public Q_SLOTS:
    void writeMessage(const QString& msg);

Q_SIGNALS:
    void writeMessageAsync(const QString& msg);

private:
    static Logger* m_instance;

    QFile m_file;
    std::unique_ptr<QTextStream> m_stream;
    QtMessageHandler m_previousHandler = nullptr;
};
