#pragma once

#include "ReportLines.h"

#include <QObject>
#include <QProcess>
#include <QTemporaryDir>

namespace qv::test {

class SipRegistrar;

// The far end of the softphone tests: a second, real SIP user agent (the sip-farend program, a
// liblinphone core of its own) registered at the test registrar over TLS with SRTP mandatory and
// WAV files for sound. The test cues it with commands ("answer", "decline 486", "hold", "dtmf
// 12#", "transfer sip:...", "hangup", see tools/sip-farend/main.cpp) and waits for its reports ("call 1
// StreamsRunning ...", "dtmf 1 5", "stats 1 sent=.. recv=.. enc=SRTP ..."). It runs as a child
// process and is ended by its process id.
class SipFarEnd : public QObject
{
    Q_OBJECT

public:
    explicit SipFarEnd(QObject* parent = nullptr);
    ~SipFarEnd() override;

    // Starts the agent for the user and waits for its registration. autoMode: what a new
    // incoming call gets ("ring", "answer" or "none").
    bool start(const SipRegistrar& registrar, const QString& user,
        const QString& autoMode = QStringLiteral("ring"), int timeoutMs = 20000);
    void stop();
    qint64 pid() const { return m_process.processId(); }
    QString user() const { return m_user; }
    // The WAV file the far end plays into its calls and the one it records them to.
    QString playFile() const;
    QString recordFile() const;

    // Writes a WAV file of a 440 Hz tone (16 kHz, mono).
    static bool writeToneFile(const QString& path, int durationMs = 1000);

    void send(const QString& command);
    // Waits for the next report that matches (see ReportLines::waitFor).
    QRegularExpressionMatch waitFor(const QRegularExpression& pattern, int timeoutMs = 30000);
    QRegularExpressionMatch waitFor(const QString& pattern, int timeoutMs = 30000);
    ReportLines& lines() { return m_lines; }

private:
    void readOutput();

    QTemporaryDir m_directory;
    QProcess m_process;
    QByteArray m_buffer;
    ReportLines m_lines;
    QString m_user;
};

} // namespace qv::test
