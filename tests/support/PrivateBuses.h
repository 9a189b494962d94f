#pragma once

#include <QString>

#include <memory>

class QProcess;
class QTemporaryDir;

namespace testsupport {

// A private D-Bus session bus and a second one that stands in for the system bus, each a
// dbus-daemon of its own on a socket in a temporary folder. start() points
// DBUS_SESSION_BUS_ADDRESS and DBUS_SYSTEM_BUS_ADDRESS at them: call it before the process first
// uses a bus (Qt keeps the first connections for the rest of the run). The daemons end with the
// object, by their process ids.
class PrivateBuses
{
public:
    PrivateBuses();
    ~PrivateBuses();

    // False, with a warning, when a daemon did not start.
    bool start();

    QString sessionAddress() const { return m_sessionAddress; }
    QString systemAddress() const { return m_systemAddress; }

private:
    bool startDaemon(QProcess* daemon, QString* address);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_session;
    std::unique_ptr<QProcess> m_system;
    QString m_sessionAddress;
    QString m_systemAddress;
};

} // namespace testsupport
