#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QNetworkProxy>
#include <QObject>
#include <QRunnable>
#include <QString>

#include <atomic>

// The category of the detector and of the proxy service, "service.ProxyService".
Q_DECLARE_LOGGING_CATEGORY(lcProxyService)

namespace util {

// Asks the operating system, on a thread of the pool, which proxies it would use for an HTTPS
// connection to one host. One shot: it emits proxiesDetected once. The pool does not delete it;
// its creator does once it has finished, which may be after a queued signal has arrived.
class ProxyDetector : public QObject, public QRunnable
{
    Q_OBJECT

public:
    explicit ProxyDetector(const QString& host);

    void run() override;

    // Whether run() has returned (the pool no longer touches it).
    bool isFinished() const { return m_finished.load(); }

Q_SIGNALS:
    // In the system's order; empty or NoProxy entries mean a direct connection.
    void proxiesDetected(QList<QNetworkProxy> proxies);

private:
    const QString m_host;
    std::atomic<bool> m_finished { false };
};

} // namespace util
