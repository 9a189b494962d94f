#include "support/HttpProxy.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QThread>

namespace testsupport {

HttpProxy::HttpProxy() = default;

HttpProxy::~HttpProxy()
{
    stop();
}

bool HttpProxy::start(const QString& address, quint16 port, const QString& user, const QString& password)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("tinyproxy"));
    if (program.isEmpty()) {
        m_error = QStringLiteral("tinyproxy is not installed (Debian package tinyproxy-bin)");
        return false;
    }
    QStringList lines {
        QStringLiteral("Port %1").arg(port),
        QStringLiteral("Listen %1").arg(address),
        QStringLiteral("Timeout 600"),
        QStringLiteral("MaxClients 20"),
        QStringLiteral("Allow 127.0.0.0/8"),
        QStringLiteral("ConnectPort 443"),
        QStringLiteral("LogLevel Connect"),
        QStringLiteral("LogFile \"%1\"").arg(m_dir.filePath(QStringLiteral("proxy.log"))),
        QStringLiteral("PidFile \"%1\"").arg(m_dir.filePath(QStringLiteral("proxy.pid"))),
        QStringLiteral("DisableViaHeader Yes"),
    };
    if (!user.isEmpty())
        lines << QStringLiteral("BasicAuth %1 %2").arg(user, password);
    QFile config(m_dir.filePath(QStringLiteral("tinyproxy.conf")));
    if (!config.open(QIODevice::WriteOnly) || config.write((lines.join(u'\n') + u'\n').toUtf8()) < 0) {
        m_error = QStringLiteral("cannot write the proxy's configuration");
        return false;
    }
    config.close();
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(program, { QStringLiteral("-d"), QStringLiteral("-c"), config.fileName() });
    if (!m_process.waitForStarted(5000)) {
        m_error = m_process.errorString();
        return false;
    }
    // Listening once a connection is accepted.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QTcpSocket probe;
        probe.connectToHost(address, port);
        if (probe.waitForConnected(200))
            return true;
        if (m_process.state() != QProcess::Running)
            break;
        QThread::msleep(50);
    }
    m_error = QStringLiteral("tinyproxy did not start listening: ") + QString::fromUtf8(m_process.readAll());
    stop();
    return false;
}

void HttpProxy::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString HttpProxy::log() const
{
    QFile file(m_dir.filePath(QStringLiteral("proxy.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QStringList HttpProxy::tunnels() const
{
    // Once it has authenticated the client and reached the server, tinyproxy logs
    // 'Established connection to host "<host>" using file descriptor N.'
    static const QRegularExpression pattern(QStringLiteral("Established connection to host \"([^\"]+)\""));
    QStringList result;
    QRegularExpressionMatchIterator it = pattern.globalMatch(log());
    while (it.hasNext())
        result << it.next().captured(1);
    return result;
}

} // namespace testsupport
