#include "ui/platform/ProxyController.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "service/connection/Credentials.h"
#include "service/connection/TransportStateMachine.h"
#include "service/platform/ProxyService.h"
#include "service/secrets/SecretStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/SettingsKeys.h"
#include "util/crypto/LegacyPasswordCipher.h"
#include "util/net/ProxyDetector.h"

#include <QLoggingCategory>

namespace ui {

namespace {

bool isOnline(data::Account::ConnectionStateEnum state)
{
    return state == data::Account::ConnectionHandShake || state == data::Account::ConnectionSyncing
        || state == data::Account::ConnectionFastForward;
}

} // namespace

ProxyController::ProxyController(QObject* parent)
    : AbstractController(parent)
{
    setObjectName(QStringLiteral("ProxyController"));
}

ProxyController::~ProxyController() = default;

void ProxyController::configure()
{
    AbstractController::configure();
    service::ProxyService::addCommandLineOptions();
}

void ProxyController::initController()
{
    m_settingsStore = getRegistry()->get<service::SettingsStore>();
    connect(account(), &data::Account::storeStateChanged, this, [this] {
        if (account()->storeState() == data::Account::StoreReady)
            onStoreReady();
    });
    if (getRegistry()->has<service::ProxyService>()) {
        connect(this, &ProxyController::proxySettingsChanged,
            getRegistry()->get<service::ProxyService>().data(),
            &service::ProxyService::onProxySettingsChanged);
    }
    if (account()->storeState() == data::Account::StoreReady)
        onStoreReady();
}

QRegularExpression ProxyController::portPattern()
{
    return QRegularExpression(QStringLiteral("^[1-9]\\d{0,5}$"));
}

int ProxyController::parsePort(const QString& text) const
{
    return service::ProxyService::parsePort(text);
}

void ProxyController::onStoreReady()
{
    service::Registry* registry = getRegistry();
    service::SecretStore* secrets
        = registry->has<service::SecretStore>() ? registry->get<service::SecretStore>().data() : nullptr;
    service::ProxyService::loadProxyDetailsFromSettings(
        m_settingsStore.data(), secrets, *account()->environment());
}

void ProxyController::persistProxySettings()
{
    if (!m_settingsStore)
        return;
    data::Environment* environment = account()->environment();
    const QString server = environment->proxyDetailsServer().trimmed();
    const quint16 port = environment->proxyDetailsPort();
    const QString user = environment->proxyDetailsUser();
    const QString password = environment->proxyDetailsPassword();

    m_settingsStore->setStringMap({ { service::keys::proxyDetailsServer, server },
        { service::keys::proxyDetailsPort, QString::number(port) },
        { service::keys::proxyDetailsUser, user } });
    service::Registry* registry = getRegistry();
    if (registry->has<service::SecretStore>()) {
        registry->get<service::SecretStore>()->setValue(service::keys::proxyDetailsPassword, password);
    } else {
        m_settingsStore->setString(service::keys::proxyDetailsPassword,
            service::SecretStore::proxyCipher(m_settingsStore.data()).encrypt(password));
    }
    qCInfo(lcProxyService).noquote() << "wrote updated proxy settings to database, server:" << server
                                     << "port:" << port << "user:" << user
                                     << "with password:" << (password.isEmpty() ? "false" : "true");

    const bool hasService = registry->has<service::ProxyService>();
    const QNetworkProxy before
        = hasService ? registry->get<service::ProxyService>()->proxy() : QNetworkProxy();
    emit proxySettingsChanged();
    if (!hasService)
        return;
    // The user's choice is the route to try first: a configured proxy is meant to be used even
    // where the server is also reachable directly. Where it fails, the other route still follows.
    service::writeUseProxy(registry, service::ProxyService::hasConfiguredProxyServer(*environment));
    if (registry->get<service::ProxyService>()->proxy() != before)
        reconnectOnNewRoute();
}

void ProxyController::reconnectOnNewRoute()
{
    service::Registry* registry = getRegistry();
    if (!registry->has<service::TransportStateMachine>() || !isOnline(account()->connectionState().value()))
        return;
    qCInfo(lcProxyService) << "The proxy in use has changed, connecting again on the new route";
    const auto machine = registry->get<service::TransportStateMachine>();
    emit machine->enterSleepState();
    emit machine->enterWakeupState();
}

} // namespace ui
