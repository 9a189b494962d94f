#include "service/platform/ProxyService.h"

#include "data/Account.h"
#include "data/Environment.h"
#include "util/net/ProxyDetector.h"

#include <QLoggingCategory>
#include <QThreadPool>
#include <QUrl>

namespace service {

ProxyService::ProxyService() = default;

ProxyService::~ProxyService() = default;

bool ProxyService::hasConfiguredProxyServer(const data::Environment& environment)
{
    const QString server = environment.proxyDetailsServer();
    return !server.isEmpty() && server != QLatin1String("0");
}

void ProxyService::init()
{
    AbstractService::init();
    updateConfiguredProxy();
}

QNetworkProxy ProxyService::proxy() const
{
    if (m_configured.type() == QNetworkProxy::NoProxy && m_detected.type() != QNetworkProxy::NoProxy)
        return m_detected;
    return m_configured;
}

bool ProxyService::hasAnyProxy() const
{
    return proxy().type() != QNetworkProxy::NoProxy;
}

void ProxyService::updateConfiguredProxy()
{
    const data::Environment* environment = account()->environment();
    if (!hasConfiguredProxyServer(*environment)) {
        m_configured = QNetworkProxy(QNetworkProxy::NoProxy);
        detectProxy(false);
        return;
    }
    m_configured = QNetworkProxy(QNetworkProxy::HttpProxy, environment->proxyDetailsServer(),
        environment->proxyDetailsPort(), environment->proxyDetailsUser(), environment->proxyDetailsPassword());
}

void ProxyService::updateApplicationProxy(bool useProxy)
{
    updateConfiguredProxy();
    const QNetworkProxy wanted = useProxy ? proxy() : QNetworkProxy(QNetworkProxy::NoProxy);
    if (QNetworkProxy::applicationProxy() != wanted)
        QNetworkProxy::setApplicationProxy(wanted);
    emit proxyUpdated(useProxy, wanted);
}

void ProxyService::detectProxy(bool apply)
{
    if (m_configured.type() != QNetworkProxy::NoProxy)
        return;
    const QString server = account()->environment()->loginDetailsServer();
    const QString host = QUrl::fromUserInput(server).host();
    if (host.isEmpty() || host == QLatin1String("0.0.0.0"))
        return;
    auto* detector = new util::ProxyDetector(host);
    connect(
        detector, &util::ProxyDetector::proxiesDetected, this,
        [this, detector, host, server, apply](const QList<QNetworkProxy>& proxies) {
            detector->deleteLater();
            if (account()->environment()->loginDetailsServer() != server)
                return;
            m_detected = proxies.value(0, QNetworkProxy(QNetworkProxy::NoProxy));
            qCInfo(lcProxyService) << "received OS proxy settings, result:" << m_detected.type() << m_detected.hostName()
                            << m_detected.port();
            if (apply) {
                qCInfo(lcProxyService) << "Applying detected proxy settings globally: ";
                if (QNetworkProxy::applicationProxy() != proxy())
                    QNetworkProxy::setApplicationProxy(proxy());
            }
        },
        Qt::QueuedConnection);
    QThreadPool::globalInstance()->start(detector);
}

} // namespace service
