#include "support/PrivateNetwork.h"

#include <QDebug>
#include <QProcess>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <sched.h>

namespace testsupport {

namespace {

bool ip(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("ip"), arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning().noquote() << "ip" << arguments.join(QLatin1Char(' ')) << "failed:" << process.readAll();
        return false;
    }
    return true;
}

} // namespace

bool PrivateNetwork::enter()
{
    if (::unshare(CLONE_NEWNET) != 0) {
        qWarning() << "No network namespace of the test's own:" << std::strerror(errno);
        return false;
    }
    return true;
}

bool PrivateNetwork::bringUpLoopback()
{
    return ip({ QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("lo"), QStringLiteral("up") });
}

bool PrivateNetwork::addAddress(const QString& prefix, const QString& cidr)
{
    const QString device = prefix + QStringLiteral("0");
    const QString peer = prefix + QStringLiteral("1");
    return ip({ QStringLiteral("link"), QStringLiteral("add"), device, QStringLiteral("type"),
               QStringLiteral("veth"), QStringLiteral("peer"), QStringLiteral("name"), peer })
        && ip({ QStringLiteral("addr"), QStringLiteral("add"), cidr, QStringLiteral("dev"), device })
        && ip({ QStringLiteral("link"), QStringLiteral("set"), device, QStringLiteral("up") })
        && ip({ QStringLiteral("link"), QStringLiteral("set"), peer, QStringLiteral("up") });
}

} // namespace testsupport
