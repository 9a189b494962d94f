#include "support/PrivateBuses.h"

#include <QDebug>
#include <QProcess>
#include <QTemporaryDir>

namespace testsupport {

PrivateBuses::PrivateBuses()
    : m_dir(std::make_unique<QTemporaryDir>())
    , m_session(std::make_unique<QProcess>())
    , m_system(std::make_unique<QProcess>())
{ }

PrivateBuses::~PrivateBuses()
{
    for (QProcess* daemon : { m_session.get(), m_system.get() }) {
        if (daemon->state() != QProcess::NotRunning) {
            daemon->terminate();
            if (!daemon->waitForFinished(5000))
                daemon->kill();
            daemon->waitForFinished(5000);
        }
    }
}

bool PrivateBuses::startDaemon(QProcess* daemon, QString* address)
{
    // Both take the session configuration: anyone on the machine's user may own any name, which
    // the fake system services need.
    daemon->setProcessChannelMode(QProcess::SeparateChannels);
    daemon->start(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
            QStringLiteral("--print-address"), QStringLiteral("--address=unix:tmpdir=") + m_dir->path() });
    if (!daemon->waitForStarted(10000)) {
        qWarning() << "dbus-daemon did not start:" << daemon->errorString();
        return false;
    }
    while (!daemon->canReadLine()) {
        if (!daemon->waitForReadyRead(10000)) {
            qWarning() << "dbus-daemon printed no address:" << daemon->readAllStandardError();
            return false;
        }
    }
    *address = QString::fromUtf8(daemon->readLine()).trimmed();
    return !address->isEmpty();
}

bool PrivateBuses::start()
{
    if (!m_dir->isValid() || !startDaemon(m_session.get(), &m_sessionAddress)
        || !startDaemon(m_system.get(), &m_systemAddress))
        return false;
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_sessionAddress.toUtf8());
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_systemAddress.toUtf8());
    return true;
}

} // namespace testsupport
