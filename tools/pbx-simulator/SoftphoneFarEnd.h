#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QProcess>
#include <QString>

namespace pbxsim {

class PbxSimulator;

// The far end of the demo softphone's calls: a real SIP user agent (the sip-farend program, run as
// the child of this object) registered as user() at the demo's SIP registrar, which sends it every
// INVITE to a user who is not registered. It answers the calls dialled on the softphone, plays a
// 660 Hz tone into its calls unless play.wav holds another sound, and records them to record.wav;
// callSoftphone() has it call the softphone's SIP user. Meanwhile the call area shows the PBX's own
// view of each call on the softphone device: a channel whose id is the call's SIP Call-ID, ringing
// while the SIP call rings, busy once it is answered and gone when it ends. The client's answer
// reaches the softphone as the PBX's remote-control answer for that channel, and the client's
// hang-up ends the SIP call at the far end.
//
// Every report of the far end goes to standard output as "Far end: <report>".
class SoftphoneFarEnd : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QString program; // the sip-farend program
        QString directory; // its core's files, play.wav (written when missing) and record.wav
        QString host; // the registrar's host name (TLS on port 5061)
        QString password;
        QString user = QStringLiteral("farend");
        QString softphoneUser; // the SIP peer user of the softphone device
        QString softphoneDevice = QStringLiteral("softphone");
        QString softphoneDeviceId;
        QString callerName; // the far end as the PBX names it on calls to the softphone
        QString callerNumber;
    };

    SoftphoneFarEnd(PbxSimulator& simulator, const Options& options, QObject* parent = nullptr);
    ~SoftphoneFarEnd() override;

    // Starts the agent (once); it registers on its own.
    bool start();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    bool isRegistered() const { return m_registered; }
    QString user() const { return m_options.user; }
    QString playFile() const;
    QString recordFile() const;

    // Sends one command line to the agent (see tools/sip-farend/main.cpp).
    void send(const QString& command);
    // The far end calls the softphone; the call shows on the client of that connection. A softphone
    // that is not registered yet is called again every second, for half a minute.
    void callSoftphone(int connection);

Q_SIGNALS:
    void registered();
    void reported(const QString& line);

private:
    // One SIP call of the far end and the PBX call that shows it.
    struct FarCall
    {
        int connection = -1;
        quint64 pbxCall = 0;
        bool incoming = false; // the softphone dialled it
        bool answered = false;
        int attempt = 0; // calls to the softphone: how often it was tried before
        QString sipCallId;
    };

    void readOutput();
    void onReport(const QString& line);
    void onCallReport(int number, const QString& state, int code, bool incoming, const QString& sipCallId);
    bool dialled(int connection, quint64 pbxCall);
    bool offhook(int connection, quint64 pbxCall, const QString& channel);
    void hungUp(int connection, quint64 pbxCall);

    PbxSimulator& m_simulator;
    Options m_options;
    QProcess m_process;
    QByteArray m_buffer;
    bool m_registered = false;
    // Waiting for the SIP call that they started: calls to the softphone (by connection) and dials
    // of the softphone (connection and PBX call).
    QList<int> m_pendingRings;
    QList<QPair<int, quint64>> m_pendingDials;
    int m_nextAttempt = 0;
    QMap<int, FarCall> m_calls;
};

} // namespace pbxsim
