/*
 * Runs the far-end program as a child process and turns its standard output into report lines that
 * a test can wait for. Starting writes the tone to play, launches the program and blocks until it
 * reports its registration; commands then go to its standard input, one per line. Incoming output
 * is cut into lines and appended to the list, which wakes a pending wait. The destructor stops the
 * child, so it does not outlive the fixture.
 */
#include "SipFarEnd.h"

#include "SipRegistrar.h"

#include <QFile>
#include <QtEndian>

#include <cmath>

namespace qv::test {

namespace {

// A 440 Hz tone, 16 kHz mono.
QByteArray toneWav(int durationMs)
{
    constexpr int rate = 16000;
    QByteArray samples;
    // The default 1000 ms give 16000 samples of two bytes each, so 32000 bytes of sound.
    for (int i = 0; i < rate * durationMs / 1000; ++i) {
        const qint16 value = qint16(8000 * std::sin(2 * M_PI * 440 * i / rate));
        char bytes[2];
        qToLittleEndian(value, bytes);
        samples.append(bytes, 2);
    }
    auto le32 = [](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        return QByteArray(b, 4);
    };
    auto le16 = [](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        return QByteArray(b, 2);
    };
    // The RIFF size leaves out the eight bytes up to its own end: 36 more header bytes plus the
    // samples, so 32036 in a file of 32044 bytes for one second.
    return "RIFF" + le32(36 + samples.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(rate)
        + le32(rate * 2) + le16(2) + le16(16) + "data" + le32(samples.size()) + samples;
}

} // namespace

SipFarEnd::SipFarEnd(QObject* parent)
    : QObject(parent)
{
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // Log output goes to a file so that it cannot mix with the reports read from standard output.
    m_process.setStandardErrorFile(m_directory.filePath(QStringLiteral("stderr.log")));
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &SipFarEnd::readOutput);
}

SipFarEnd::~SipFarEnd()
{
    stop();
}

bool SipFarEnd::writeToneFile(const QString& path, int durationMs)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(toneWav(durationMs)) > 0;
}

QString SipFarEnd::playFile() const
{
    return m_directory.filePath(QStringLiteral("play.wav"));
}

QString SipFarEnd::recordFile() const
{
    return m_directory.filePath(QStringLiteral("record.wav"));
}

bool SipFarEnd::start(
    const SipRegistrar& registrar, const QString& user, const QString& autoMode, int timeoutMs)
{
    m_user = user;
    if (!writeToneFile(playFile()))
        return false;
    m_lines.clear();
    QStringList arguments { QStringLiteral("--data-dir"), m_directory.filePath(QStringLiteral("core")),
        QStringLiteral("--user"), user, QStringLiteral("--password"), registrar.password(),
        QStringLiteral("--registrar"), registrar.registrarUri(), QStringLiteral("--proxy"),
        registrar.proxyUri(), QStringLiteral("--play"), playFile(), QStringLiteral("--record"), recordFile(),
        QStringLiteral("--auto"), autoMode };
    if (qEnvironmentVariableIsSet("QV_FAREND_LOG"))
        arguments.append(QStringLiteral("--log"));
    m_process.start(QStringLiteral(QV_SIP_FAREND_PATH), arguments);
    if (!m_process.waitForStarted(timeoutMs))
        return false;
    return waitFor(QStringLiteral("^registration Ok"), timeoutMs).hasMatch();
}

void SipFarEnd::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Each step is harsher than the one before and gets five seconds: the quit command, then
    // terminate, then kill.
    send(QStringLiteral("quit"));
    if (!m_process.waitForFinished(5000)) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

void SipFarEnd::send(const QString& command)
{
    m_process.write(command.toUtf8() + '\n');
}

QRegularExpressionMatch SipFarEnd::waitFor(const QRegularExpression& pattern, int timeoutMs)
{
    // Once the program has ended, a timeout of 0 still lets the wait look through the lines
    // already held, but it gives up at the next turn of the event loop.
    const bool running = m_process.state() != QProcess::NotRunning;
    return m_lines.waitFor(pattern, running ? timeoutMs : 0, &m_process, &QProcess::finished);
}

QRegularExpressionMatch SipFarEnd::waitFor(const QString& pattern, int timeoutMs)
{
    return waitFor(QRegularExpression(pattern), timeoutMs);
}

void SipFarEnd::readOutput()
{
    // A read can end in the middle of a line; that rest stays in the buffer until its line feed
    // arrives.
    m_buffer += m_process.readAllStandardOutput();
    qsizetype end;
    while ((end = m_buffer.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_buffer.left(end));
        m_buffer.remove(0, end + 1);
        m_lines.append(line);
    }
}

} // namespace qv::test
