#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace platform::epos {

// Finds the EPOS / Sennheiser application: whether it is there, whether its WebSocket port
// answers (one synchronous TCP probe of at most 1000 ms), and, between startListening() and
// stopListening(), whether it comes up or goes away. On macOS the application is installed where
// its bundle lies; elsewhere there is no installed form to look for, and the application counts
// as there once its port has answered.
class SennheiserAppListener : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultPort = 41087;

    explicit SennheiserAppListener(QObject* parent = nullptr);

    bool isInstalled();
    bool isRunning();
    int port() const { return m_port; }
    QString host() const { return m_host; }
    bool isHeadSetupPro() const { return m_headSetupPro; }
    // Where the application listens: 127.0.0.1 at 41087 unless a test or the demo points elsewhere.
    void setAddress(const QString& host, int port);

public Q_SLOTS:
    void startListening(int checkPeriod);
    void stopListening();
    void checkAppState();

Q_SIGNALS:
    void appStarted();
    void appStopped();

private:
    QTimer m_checkTimer;
    QString m_host = QStringLiteral("127.0.0.1");
    int m_port = DefaultPort;
    bool m_running = false;
    bool m_headSetupPro = false;
    bool m_answered = false;
};

} // namespace platform::epos
