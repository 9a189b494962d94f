#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <map>
#include <memory>

namespace linphone {
class Call;
class Core;
class CoreListener;
class LoggingService;
class LoggingServiceListener;
} // namespace linphone

namespace qv::farend {

// A SIP user agent on its own liblinphone core that a test or the demo's PBX simulator drives line
// by line: commands on standard input, reports on standard output (see main.cpp for both). It
// registers over TLS, has SRTP mandatory and runs without a sound card: calls play and record WAV
// files.
class FarEndAgent : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QString dataDirectory;
        QString user;
        QString password;
        QString registrar;
        QString proxy;
        QString playFile;
        QString recordFile;
        // What a new incoming call gets at once: "ring" (180), "answer" (200) or "none".
        QString autoMode = QStringLiteral("ring");
        bool logToStderr = false;
    };

    explicit FarEndAgent(const Options& options, QObject* parent = nullptr);
    ~FarEndAgent() override;

    bool start();
    // A WAV file of a 660 Hz tone (16 kHz, mono).
    static bool writeToneFile(const QString& path, int durationMs = 1000);
    void command(const QString& line);

    void onCallState(const std::shared_ptr<linphone::Call>& call, int state);
    void onTransferState(const std::shared_ptr<linphone::Call>& call, int state);
    void onRegistration(int state, int code);
    void onDtmf(const std::shared_ptr<linphone::Call>& call, int dtmf);

Q_SIGNALS:
    void quitRequested();

private:
    int numberOf(const std::shared_ptr<linphone::Call>& call);
    std::shared_ptr<linphone::Call> callFor(const QStringList& words, int index);
    void report(const QString& line);
    void reportStats(int number, const std::shared_ptr<linphone::Call>& call);

    Options m_options;
    QTimer m_iterate;
    std::shared_ptr<linphone::Core> m_core;
    std::shared_ptr<linphone::CoreListener> m_listener;
    std::shared_ptr<linphone::LoggingService> m_logging;
    std::shared_ptr<linphone::LoggingServiceListener> m_logListener;
    std::map<int, std::shared_ptr<linphone::Call>> m_calls;
    int m_lastNumber = 0;
};

} // namespace qv::farend
