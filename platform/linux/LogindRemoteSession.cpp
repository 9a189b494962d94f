#include "platform/linux/LogindRemoteSession.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include <unistd.h>

namespace platform {

namespace {

constexpr int RemoteQueryTimeoutMs = 2000;

QVariant sessionProperty(QDBusConnection& bus, const QString& path, const QString& name)
{
    QDBusMessage get = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"), path,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.freedesktop.login1.Session") << name;
    const QDBusMessage reply = bus.call(get, QDBus::Block, RemoteQueryTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return QVariant();
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

} // namespace

RemoteSession LogindRemoteSession::query()
{
    RemoteSession session;
    session.clientName = qEnvironmentVariable("CLIENTNAME");
    session.remote = !session.clientName.isEmpty() || qEnvironmentVariableIsSet("XRDP_SESSION")
        || qEnvironmentVariableIsSet("X2GO_SESSION");
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return session;
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
        QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
        QStringLiteral("GetSessionByPID"));
    call << uint(::getpid());
    const QDBusMessage reply = bus.call(call, QDBus::Block, RemoteQueryTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return session;
    const QString path = reply.arguments().constFirst().value<QDBusObjectPath>().path();
    if (sessionProperty(bus, path, QStringLiteral("Remote")).toBool()) {
        session.remote = true;
        if (session.clientName.isEmpty())
            session.clientName = sessionProperty(bus, path, QStringLiteral("RemoteHost")).toString();
    }
    return session;
}

} // namespace platform
