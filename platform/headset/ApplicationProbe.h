#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QTcpSocket;

namespace platform::headset {

// Looks, while started, whether a vendor's application on this computer accepts a connection on
// its port: at once, then every interval, each look on the event loop and ended after at most
// 1000 ms; nothing is sent over the connection. For the integrations whose application has no
// installed form to look for: it is there once it answers.
class ApplicationProbe : public QObject
{
    Q_OBJECT

public:
    explicit ApplicationProbe(QObject* parent = nullptr);
    ~ApplicationProbe() override;

    void setAddress(const QString& host, int port);
    void setInterval(int ms) { m_interval.setInterval(ms); }

    // Forgets what earlier looks found; looks at once, then every interval.
    void start();
    void stop();
    bool isRunning() const { return m_interval.isActive(); }
    // What the last look found.
    bool answers() const { return m_answers; }

Q_SIGNALS:
    // After every look.
    void looked(bool answers);
    void answersChanged(bool answers);

private:
    void look();
    void finish(bool answered);

    QString m_host = QStringLiteral("127.0.0.1");
    int m_port = 0;
    QTimer m_interval;
    QTimer m_timeout;
    QPointer<QTcpSocket> m_socket;
    bool m_answers = false;
};

} // namespace platform::headset
