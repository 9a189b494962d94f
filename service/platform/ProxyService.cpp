#include "service/platform/ProxyService.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "service/secrets/SecretStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/Options.h"
#include "service/store/settings/SettingsKeys.h"
#include "util/crypto/LegacyPasswordCipher.h"
#include "util/net/ProxyDetector.h"

#include <QCommandLineParser>
#include <QLoggingCategory>
#include <QThread>
#include <QThreadPool>
#include <QUrl>

namespace service {

namespace {

QNetworkProxy noProxy()
{
    return QNetworkProxy(QNetworkProxy::NoProxy);
}

QString lookup(SettingsStore* settings, const options::Option& option, const QVariant& defaultValue)
{
    return settings->getValue(option.name, option.key, option.envName, defaultValue).toString();
}

} // namespace

ProxyService::ProxyService() = default;

ProxyService::~ProxyService()
{
    // A query that has not started is taken back; one that runs is short (the system's answer)
    // and is waited for, as it must not outlive its detector.
    for (util::ProxyDetector* detector : std::as_const(m_detectors)) {
        if (!QThreadPool::globalInstance()->tryTake(detector)) {
            for (int waited = 0; !detector->isFinished() && waited < 5000; waited += 5)
                QThread::msleep(5);
        }
        delete detector;
    }
}

bool ProxyService::hasConfiguredProxyServer(const data::Environment& environment)
{
    const QString server = environment.proxyDetailsServer();
    return !server.isEmpty() && server != QLatin1String("0");
}

quint16 ProxyService::parsePort(const QString& text)
{
    bool ok = false;
    const uint port = text.trimmed().toUInt(&ok);
    return ok && port >= 1 && port <= 65535 ? quint16(port) : quint16(0);
}

QString ProxyService::describe(const QNetworkProxy& proxy)
{
    if (proxy.type() == QNetworkProxy::NoProxy)
        return QStringLiteral("no proxy");
    QString text = (proxy.type() == QNetworkProxy::HttpProxy            ? QStringLiteral("http://")
                           : proxy.type() == QNetworkProxy::Socks5Proxy ? QStringLiteral("socks5://")
                                                                        : QStringLiteral("proxy "))
        + proxy.hostName() + QLatin1Char(':') + QString::number(proxy.port());
    if (!proxy.user().isEmpty() || !proxy.password().isEmpty())
        text += QStringLiteral(" (with credentials)");
    return text;
}

void ProxyService::loadProxyDetailsFromSettings(
    SettingsStore* settings, SecretStore* secrets, data::Environment& environment)
{
    if (!settings)
        return;
    environment.setProxyDetailsServer(lookup(settings, options::proxyServer, QString()));
    const QString portText = lookup(settings, options::proxyPort, QString::number(defaultPort));
    quint16 port = parsePort(portText);
    if (port == 0) {
        // A port the proxy cannot have is not cut down to one it might have.
        qCWarning(lcProxyService).noquote() << "Ignoring proxy port" << portText << ", using" << defaultPort;
        port = defaultPort;
    }
    environment.setProxyDetailsPort(port);
    environment.setProxyDetailsUser(lookup(settings, options::proxyUser, QString()));

    const QString given
        = settings->getValue(
                      options::proxyPassword.name, QString(), options::proxyPassword.envName, QString())
              .toString();
    QString stored;
    if (given.isEmpty()) {
        if (secrets && secrets->isLoaded())
            stored = secrets->value(keys::proxyDetailsPassword);
        else
            stored = SecretStore::cipherFor(keys::proxyDetailsPassword, settings)
                         .decrypt(settings->getValueAsString(keys::proxyDetailsPassword));
    }
    environment.setProxyDetailsPassword(given.isEmpty() ? stored : given);
}

void ProxyService::addCommandLineOptions()
{
    static bool added = false;
    QCommandLineParser* parser = SettingsStore::cmdLineParser();
    if (added || !parser)
        return;
    added = true;
    const auto add = [parser](const options::Option& option, const QString& description) {
        parser->addOption(QCommandLineOption(QString(option.name), description, QString(option.name)));
    };
    add(options::proxyServer,
        QStringLiteral("Use the given server as proxy. Via Environment: Set QV_PROXYSERVER"));
    add(options::proxyPort,
        QStringLiteral("Use the given port for connecting to the proxy. Via Environment: Set QV_PROXYPORT, "
                       "default: 3128"));
    add(options::proxyUser,
        QStringLiteral(
            "Use the given user to authenticate against the proxy. Via Environment: Set QV_PROXYUSER"));
    add(options::proxyPassword,
        QStringLiteral("Use the given password to authenticate against the proxy. Via Environment: Set "
                       "QV_PROXYPASSWORD"));
}

void ProxyService::configure()
{
    AbstractService::configure();
    // The proxy settings' controller declares them too; whichever comes first.
    addCommandLineOptions();
}

void ProxyService::init()
{
    AbstractService::init();
    data::Account* account = this->account();
    connect(account, &data::Account::storeStateChanged, this, [this] {
        if (this->account()->storeState() == data::Account::StoreReady)
            reloadAndApply();
    });
    connect(account->environment(), &data::Environment::loginDetailsServerChanged, this,
        [this] { detectProxy(true); });
    // The stored password lives in the credential store, which answers after the store is ready.
    if (getRegistry()->has<SecretStore>()) {
        connect(getRegistry()->get<SecretStore>().data(), &SecretStore::loaded, this, [this] {
            if (this->account()->storeState() == data::Account::StoreReady)
                reloadAndApply();
        });
    }
    if (account->storeState() == data::Account::StoreReady)
        reloadAndApply();
}

void ProxyService::stop()
{
    AbstractService::stop();
}

void ProxyService::onProxySettingsChanged()
{
    reloadAndApply();
}

void ProxyService::reloadAndApply()
{
    updateEnvironmentValuesFromDb();
    updateConfiguredProxy(true);
}

void ProxyService::updateEnvironmentValuesFromDb()
{
    Registry* registry = getRegistry();
    if (!registry || !registry->has<SettingsStore>())
        return;
    SecretStore* secrets = registry->has<SecretStore>() ? registry->get<SecretStore>().data() : nullptr;
    loadProxyDetailsFromSettings(registry->get<SettingsStore>().data(), secrets, *account()->environment());
}

QNetworkProxy ProxyService::proxy() const
{
    if (m_configured.type() != QNetworkProxy::NoProxy)
        return m_configured;
    if (m_detected.type() != QNetworkProxy::NoProxy)
        return m_detected;
    return m_configured;
}

bool ProxyService::hasAnyProxy() const
{
    return proxy().type() != QNetworkProxy::NoProxy;
}

void ProxyService::applyProxyInUse()
{
    const QNetworkProxy inUse = proxy();
    if (QNetworkProxy::applicationProxy() != inUse)
        QNetworkProxy::setApplicationProxy(inUse);
}

void ProxyService::updateConfiguredProxy(bool apply)
{
    const data::Environment* environment = account()->environment();
    if (hasConfiguredProxyServer(*environment)) {
        QNetworkProxy configured(
            QNetworkProxy::HttpProxy, environment->proxyDetailsServer(), environment->proxyDetailsPort());
        if (!environment->proxyDetailsUser().isEmpty())
            configured.setUser(environment->proxyDetailsUser());
        if (!environment->proxyDetailsPassword().isEmpty())
            configured.setPassword(environment->proxyDetailsPassword());
        m_configured = configured;
        if (apply) {
            qCInfo(lcProxyService).noquote()
                << "Applying configured proxy settings globally:" << describe(proxy());
            applyProxyInUse();
        }
    } else {
        const bool removed = m_configured.type() != QNetworkProxy::NoProxy;
        m_configured = noProxy();
        if (removed && apply) {
            // The removed proxy must not stay the route until the next sign-in: the detected one
            // (or none) takes over now, and the system is asked again for the current one.
            qCInfo(lcProxyService).noquote() << "Configured proxy removed, applying:" << describe(proxy());
            applyProxyInUse();
        }
        detectProxy(apply);
    }
    qCInfo(lcProxyService).noquote() << "updated configured proxy to:" << describe(m_configured);
}

void ProxyService::updateApplicationProxy(bool useProxy)
{
    updateConfiguredProxy(useProxy);
    const QNetworkProxy inUse = proxy();
    if (useProxy) {
        applyProxyInUse();
    } else if (QNetworkProxy::applicationProxy() != noProxy()) {
        QNetworkProxy::setApplicationProxy(noProxy());
    }
    emit proxyUpdated(useProxy, inUse);
}

void ProxyService::detectProxy(bool autoApply)
{
    if (m_configured != noProxy())
        return;
    const QString server = account()->environment()->loginDetailsServer();
    if (server.isEmpty() || server == QLatin1String("0.0.0.0"))
        return;
    const QString host = QUrl::fromUserInput(server).host();
    if (host.isEmpty())
        return;
    // The answer can arrive while the pool's thread is still returning from run(): a detector is
    // deleted once it has finished, here at the next query or when the service goes.
    for (auto it = m_detectors.begin(); it != m_detectors.end();) {
        if ((*it)->isFinished()) {
            delete *it;
            it = m_detectors.erase(it);
        } else {
            ++it;
        }
    }
    auto* detector = new util::ProxyDetector(host);
    connect(
        detector, &util::ProxyDetector::proxiesDetected, this,
        [this, server, autoApply](const QList<QNetworkProxy>& proxies) {
            if (account()->environment()->loginDetailsServer() == server) {
                m_detected = proxies.value(0, noProxy());
                // The system's "direct" entry is a default-constructed proxy: no proxy either.
                if (m_detected.type() == QNetworkProxy::DefaultProxy)
                    m_detected = noProxy();
                qCInfo(lcProxyService).noquote()
                    << "received OS proxy settings, result:" << describe(m_detected);
            }
            if (autoApply) {
                qCInfo(lcProxyService).noquote()
                    << "Applying detected proxy settings globally: " + describe(proxy());
                applyProxyInUse();
            }
        },
        Qt::QueuedConnection);
    m_detectors.insert(detector);
    QThreadPool::globalInstance()->start(detector);
}

} // namespace service
