#pragma once

#include "service/store/registry/AbstractService.h"

#include <QNetworkProxy>
#include <QSet>
#include <QString>

namespace data {
class Environment;
}

namespace util {
class ProxyDetector;
}

namespace service {

class SecretStore;
class SettingsStore;

// The HTTP proxy through which the client reaches its server. It keeps two: the configured one,
// built from the environment's proxy details (command line, environment variables, stored
// settings), and the detected one, which the operating system names for the login server. The
// proxy in use is the configured one, else the detected one, else none.
//
// The connection switches between its two routes with updateApplicationProxy(): through the proxy
// in use, or direct. The WebSocket transport takes proxy() for its socket.
class ProxyService : public AbstractService
{
    Q_OBJECT

public:
    // The port taken when none (or one outside 1 to 65535) is given.
    static constexpr quint16 defaultPort = 3128;

    ProxyService();
    ~ProxyService() override;

    // Whether a proxy server is configured (neither empty nor "0").
    static bool hasConfiguredProxyServer(const data::Environment& environment);

    // Fills the environment's four proxy details: server, port and user through the settings
    // store's layered lookup (option, environment variable, setting); the password from the option
    // or the environment variable when given and not empty, else the stored one (the secret store's
    // once it has loaded, else the protected setting). secrets may be null.
    static void loadProxyDetailsFromSettings(
        SettingsStore* settings, SecretStore* secrets, data::Environment& environment);

    // Declares the four options of the proxy details on the program's command line, once.
    static void addCommandLineOptions();

    // The port as given in text: a number from 1 to 65535, else 0 (refused, never wrapped).
    static quint16 parsePort(const QString& text);

    // A proxy for the log: its type, host and port, and whether it carries credentials; never the
    // credentials themselves.
    static QString describe(const QNetworkProxy& proxy);

    void configure() override;
    void init() override;
    void stop() override;

    QNetworkProxy proxy() const;
    bool hasAnyProxy() const;
    QNetworkProxy configuredProxy() const { return m_configured; }
    QNetworkProxy detectedProxy() const { return m_detected; }

    // Rereads the proxy details from the settings into the environment.
    void updateEnvironmentValuesFromDb();
    // Rebuilds the configured proxy from the environment; apply makes the proxy in use the
    // application's proxy. A proxy that is removed gives way to the detected one at once, and the
    // system is asked again.
    void updateConfiguredProxy(bool apply);
    // Recomputes the configured proxy; makes the proxy in use (useProxy) or none the application's
    // proxy and reports it.
    void updateApplicationProxy(bool useProxy);

public Q_SLOTS:
    // Starts a system proxy detection for the login server, unless a proxy is configured;
    // autoApply makes the proxy in use the application's proxy when the answer comes.
    void detectProxy(bool autoApply);
    // The user saved new proxy settings: reread and apply them.
    void onProxySettingsChanged();

Q_SIGNALS:
    void proxyUpdated(bool useProxy, const QNetworkProxy& proxy);

private:
    void reloadAndApply();
    void applyProxyInUse();

    // The system queries, each deleted once its run has returned (at the next query, or when the
    // service goes).
    QSet<util::ProxyDetector*> m_detectors;
    QNetworkProxy m_configured { QNetworkProxy::NoProxy };
    QNetworkProxy m_detected { QNetworkProxy::NoProxy };
};

} // namespace service
