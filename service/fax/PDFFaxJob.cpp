/*
 * Counts a self-sending job down to zero: a repeating timer, started at most once, drives onTick,
 * which lowers the remaining time and ends in doSendFile unless doAbortAutoSend stops the timer
 * first.
 */
#include "service/fax/PDFFaxJob.h"

namespace service::fax {

PDFFaxJob::PDFFaxJob(
    const QString& jobId, const QString& fileName, QObject* parent, bool autoSend, int autoSendTimeout)
    : QObject(parent)
    , m_jobId(jobId)
    , m_fileName(fileName)
    , m_autoSend(autoSend)
    , m_autoSendTimeout(autoSendTimeout)
{ }

PDFFaxJob::~PDFFaxJob() = default;

void PDFFaxJob::startAutoSendTimer()
{
    if (!m_autoSend || m_autoSendTimeout == 0 || m_started)
        return;
    m_started = true;
    connect(&m_autoSendTimer, &QTimer::timeout, this, &PDFFaxJob::onTick);
    m_autoSendTimer.setSingleShot(false);
    m_autoSendTimer.setInterval(m_tickMs);
    m_autoSendTimer.start();
    connect(this, &PDFFaxJob::doAbortAutoSend, &m_autoSendTimer, &QTimer::stop);
}

// With a timeout of 3 the ticks leave 2, 1 and 0: the first two emit autoSendTimeoutChanged, the
// third only doSendFile.
void PDFFaxJob::onTick()
{
    const int before = m_autoSendTimeout;
    --m_autoSendTimeout;
    if (before != 1) {
        Q_EMIT autoSendTimeoutChanged();
        return;
    }
    m_autoSendTimer.stop();
    Q_EMIT doSendFile();
}

} // namespace service::fax
