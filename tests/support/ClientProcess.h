#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace testsupport {

// A program started on its own, its log merged into one stream that the test reads as it comes.
// Ended as the desktop ends it (SIGTERM, then a kill) when the test lets go of it.
class ClientProcess
{
public:
    static constexpr int DefaultTimeout = 60000;

    ClientProcess(
        const QString& program, const QStringList& arguments, const QByteArray& loggingRules = QByteArray())
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!loggingRules.isEmpty())
            environment.insert(QStringLiteral("QT_LOGGING_RULES"), QString::fromLatin1(loggingRules));
        // The client program keeps its registry and services until the process ends: no leak
        // check for it (the test program itself keeps its own).
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:abort_on_error=1"));
        m_process.setProcessEnvironment(environment);
        m_process.start(program, arguments);
    }

    ~ClientProcess() { quit(); }

    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    // Waits until the log holds text, from the byte offset on (the log's size at an earlier
    // moment: only what came after it counts).
    bool waitFor(const QByteArray& text, int timeout = DefaultTimeout, qsizetype from = 0)
    {
        return waitUntil([&] { return m_output.indexOf(text, from) >= 0; }, timeout);
    }

    // Waits until the log holds that many lines.
    bool waitForLines(qsizetype count, int timeout = DefaultTimeout)
    {
        return waitUntil([&] { return m_output.count('\n') >= count; }, timeout);
    }

    // Waits for the program to end on its own.
    bool finish(int timeout = DefaultTimeout)
    {
        const bool finished = m_process.waitForFinished(timeout);
        m_output += m_process.readAll();
        return finished;
    }

    // Ends the program as the desktop does; its exit code, or -1 when it crashed.
    int quit()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(30000)) {
                m_process.kill();
                m_process.waitForFinished(10000);
            }
        }
        m_output += m_process.readAll();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    // Takes in what the program has written, waiting up to timeout for more.
    void collect(int timeout)
    {
        if (m_process.state() != QProcess::NotRunning)
            m_process.waitForReadyRead(timeout);
        m_output += m_process.readAll();
    }

    QProcess& process() { return m_process; }
    const QByteArray& output() const { return m_output; }

private:
    template<typename Done>
    bool waitUntil(Done done, int timeout)
    {
        QDeadlineTimer deadline(timeout);
        while (!done()) {
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                return done();
            m_process.waitForReadyRead(200);
            m_output += m_process.readAll();
        }
        return true;
    }

    QProcess m_process;
    QByteArray m_output;
};

} // namespace testsupport
