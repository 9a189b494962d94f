#pragma once

#include "service/store/registry/AbstractService.h"

#include <QNetworkProxy>
#include <QString>

namespace data {
class Environment;
}

namespace service {

// The network proxy in use: the configured one from the environment's proxy details, or, when
// none is configured, the operating system's proxy for the login server.
// Stand-in until the platform integration lands: what the connection needs of it (the proxy in
// use, the application-wide route, the system proxy detection), not the proxy settings' storage.
class ProxyService : public AbstractService
{
    Q_OBJECT

public:
    ProxyService();
    ~ProxyService() override;

    // Whether a proxy server is configured (neither empty nor "0").
    static bool hasConfiguredProxyServer(const data::Environment& environment);

    void init() override;

    QNetworkProxy proxy() const;
    bool hasAnyProxy() const;
    // Recomputes the configured proxy; makes the proxy in use (or none) the application's proxy.
    void updateApplicationProxy(bool useProxy);
    // Starts a system proxy detection for the login server; apply makes its result the
    // application's proxy.
    void detectProxy(bool apply);

Q_SIGNALS:
    void proxyUpdated(bool useProxy, const QNetworkProxy& proxy);

private:
    void updateConfiguredProxy();

    QNetworkProxy m_configured { QNetworkProxy::NoProxy };
    QNetworkProxy m_detected { QNetworkProxy::NoProxy };
};

} // namespace service
