#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// A real HTTP proxy for one test program: tinyproxy on a loopback address, in the foreground, with
// its own configuration and log in a temporary directory, optionally asking for Basic
// authentication. It tunnels CONNECT requests to port 443 only, and logs each one. The
// destructor (or stop()) ends it by its process id.
class HttpProxy
{
public:
    HttpProxy();
    ~HttpProxy();

    // False when tinyproxy is missing or does not listen within a few seconds.
    bool start(const QString& address, quint16 port, const QString& user = QString(),
        const QString& password = QString());
    void stop();
    bool isRunning() const { return m_process.state() == QProcess::Running; }

    // The server host of every tunnel that the proxy has opened so far (authenticated and
    // connected), in order.
    QStringList tunnels() const;
    // The whole log so far.
    QString log() const;

    QString errorString() const { return m_error; }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_error;
};

} // namespace testsupport
