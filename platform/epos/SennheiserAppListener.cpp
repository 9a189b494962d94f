/*
 * Probes the application's TCP port and turns changes in the answer into appStarted() and
 * appStopped(). The timer drives checkAppState(), which compares a fresh probe with m_running and
 * signals only a difference. isRunning() also feeds m_answered, on which isInstalled() relies
 * outside macOS. A probe holds up the calling thread while it waits.
 */
#include "platform/epos/SennheiserAppListener.h"

#include "util/net/TcpPortChecker.h"

#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSennheiserSdkProcess, "service.SennheiserSdkProcess")

namespace platform::epos {

SennheiserAppListener::SennheiserAppListener(QObject* parent)
    : QObject(parent)
{
    connect(&m_checkTimer, &QTimer::timeout, this, &SennheiserAppListener::checkAppState);
}

void SennheiserAppListener::setAddress(const QString& host, int port)
{
    m_host = host;
    m_port = port;
}

bool SennheiserAppListener::isInstalled()
{
    // Cleared first because the flag describes what this call finds; the bundle that sets it is
    // looked for first and wins when both are there.
    m_headSetupPro = false;
#ifdef Q_OS_MACOS
    if (QFileInfo::exists(QStringLiteral("/Applications/HeadSetup.app"))) {
        m_headSetupPro = true;
        qCDebug(lcSennheiserSdkProcess) << "Found Sennheiser HeadSetup Pro";
        return true;
    }
    if (QFileInfo::exists(QStringLiteral("/Applications/EPOS Connect.app"))) {
        qCDebug(lcSennheiserSdkProcess) << "Found Sennheiser EPOS Connect";
        return true;
    }
    return false;
#else
    // No installed form to look for: the application is there when it has answered.
    if (m_answered || isRunning()) {
        qCDebug(lcSennheiserSdkProcess) << "Found Sennheiser EPOS Connect";
        return true;
    }
    return false;
#endif
}

bool SennheiserAppListener::isRunning()
{
    TcpPortChecker checker;
    const bool answers = checker.check(m_host, m_port, 1000);
    // Sticky: after one answer isInstalled() stays true outside macOS even when the application
    // quits, while the return value tells of this probe alone.
    m_answered = m_answered || answers;
    return answers;
}

void SennheiserAppListener::startListening(int checkPeriod)
{
    // Starting from false makes a restart report appStarted() again when the port already answers;
    // a silent port reports nothing.
    m_running = false;
    if (isRunning() != m_running) {
        m_running = true;
        Q_EMIT appStarted();
    }
    m_checkTimer.start(checkPeriod);
}

void SennheiserAppListener::stopListening()
{
    m_checkTimer.stop();
}

void SennheiserAppListener::checkAppState()
{
    const bool running = isRunning();
    if (running == m_running)
        return;
    m_running = running;
    if (running)
        Q_EMIT appStarted();
    else
        Q_EMIT appStopped();
}

} // namespace platform::epos
