#include "ui/update/UpdateController.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "service/connection/TransportStateMachine.h"
#include "service/platform/PlatformService.h"
#include "service/store/SettingsStore.h"
#include "service/store/StoreService.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/Options.h"
#include "service/store/settings/SettingsKeys.h"
#include "service/toast/ToastService.h"
#include "service/update/QVHttpUpdateDownloader.h"
#include "service/update/UpdateFiles.h"
#include "ui/main/MainFormController.h"
#include "ui/platform/PlatformController.h"
#include "ui/toast/ToastController.h"
#include "util/ClientVersion.h"
#include "util/Rng.h"

#include <QFile>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QTime>
#include <QTimer>
#include <QVersionNumber>

#include <random>

Q_LOGGING_CATEGORY(lcUpdateController, "controller.updateController")

namespace ui {

const QString UpdateController::S_BETA_CHANNEL = QStringLiteral("beta");
const QString UpdateController::S_PLATFORM = QStringLiteral("linux");

namespace {

const QString kDefaultChannel = QStringLiteral("cloud");
const QString kToastTag = QStringLiteral("UpdateInfo");
constexpr int kToastMs = 5000;

// Delays of the automatic checks.
constexpr int kSoonMinMs = 30 * 1000;
constexpr int kSoonMaxMs = 10 * 60 * 1000;
constexpr int kLaterMinMs = 5 * 60 * 60 * 1000;
constexpr int kLaterMaxMs = 6 * 60 * 60 * 1000;
// Delays before a channel test is repeated.
constexpr int kRetryMinMs = 10 * 1000;
constexpr int kRetryMaxMs = 30 * 1000;
constexpr int kUnresolvedRetryMinMs = 10 * 60 * 1000;
constexpr int kUnresolvedRetryMaxMs = 15 * 60 * 1000;

int drawUniform(int minMs, int maxMs)
{
    std::uniform_int_distribution<int> distribution(minMs, maxMs);
    return distribution(util::rng::random_number_generator());
}

QVersionNumber runningSystemVersion()
{
    return QVersionNumber::fromString(QSysInfo::productVersion());
}

} // namespace

struct UpdateController::Private
{
    QSharedPointer<ToastController> toasts;
    QSharedPointer<service::SettingsStore> settings;
    QSharedPointer<service::StoreService> storeService;
    QSharedPointer<MainFormController> mainForm;
    service::QVHttpUpdateDownloader* downloader = nullptr;
    QTimer checkTimer;
    QString channel = kDefaultChannel;
    bool autoUpdate = true;
    QNetworkAccessManager* network = nullptr;
    DelayDraw drawDelay = drawUniform;
    QString clientVersion = util::clientVersion();
    // The channel in force before a reset to the default channel, while the reset runs.
    QString channelBeforeReset;
    QString downloadedUpdate;
};

UpdateController::UpdateController(QObject* parent)
    : AbstractController(parent)
    , d(std::make_unique<Private>())
{
    d->network = new QNetworkAccessManager(this);
    d->checkTimer.setSingleShot(true);
}

UpdateController::~UpdateController() = default;

void UpdateController::initController()
{
    account()->environment()->setUpdateControllerAvailable(true);

    service::Registry* registry = getRegistry();
    d->toasts = registry->get<ToastController>();
    d->settings = registry->get<service::SettingsStore>();
    d->storeService = registry->get<service::StoreService>();
    d->mainForm = registry->get<MainFormController>();
    d->downloader
        = new service::QVHttpUpdateDownloader(d->network, registry->get<service::ToastService>(), this);

    loadSettings();

    data::Account* account = this->account();
    connect(
        account, &data::Account::storeStateChanged, this,
        [this, account] {
            if (account->storeState() == data::Account::StoreReady)
                onStoreReady();
        },
        Qt::DirectConnection);
    connect(
        account, &data::Account::connectionStateChanged, this,
        [this, account] {
            switch (account->connectionState().value()) {
            case data::Account::ConnectionDisconnected:
            case data::Account::ConnectionFailed:
            case data::Account::ConnectionFailedRateLimit:
                onDisconnected();
                break;
            case data::Account::ConnectionFastForward:
                onFastForward();
                break;
            default:
                break;
            }
        },
        Qt::DirectConnection);
    connect(&d->checkTimer, &QTimer::timeout, this, [this] { doCheck(false, false); });
    connect(d->downloader, &service::QVHttpUpdateDownloader::downloadingUpdate, this,
        &UpdateController::onDownloadingUpdate);
    attachResultHandlers();
    connect(this, &UpdateController::channelChecked, this, &UpdateController::onChannelChecked);
    if (registry->has<service::PlatformService>()) {
        connect(registry->get<service::PlatformService>().data(), &service::PlatformService::wakeup, this,
            &UpdateController::removeUpdateToasts, Qt::DirectConnection);
    }
    // The server refused the installed version.
    if (registry->has<service::TransportStateMachine>()) {
        connect(registry->get<service::TransportStateMachine>().data(),
            &service::TransportStateMachine::scheduleImmediateUpdateCheck, this,
            &UpdateController::scheduleImmediateCheck, Qt::DirectConnection);
    }
}

void UpdateController::loadSettings()
{
    d->autoUpdate = d->settings->getValueAsBool(
        service::keys::updateAutoUpdateEnabled, service::keys::defaults::updateAutoUpdateEnabled);
    if (!canChangeAutoUpdate())
        d->autoUpdate = false;
    emit stateChanged();
    if (d->autoUpdate)
        d->channel = d->settings->getValueAsString(
            service::keys::updateChannel, service::keys::defaults::updateChannel);
    else
        d->channel = kDefaultChannel;
    emit channelChanged();
}

void UpdateController::startVersionCheckTimer(int minMs, int maxMs)
{
    const int delay = d->drawDelay(minMs, maxMs);
    qCDebug(lcUpdateController).noquote() << "Auto Update initialized. Scheduling next check in"
                                          << QTime(0, 0).addMSecs(delay).toString(QStringLiteral("hh:mm:ss"));
    d->checkTimer.setInterval(delay);
    d->checkTimer.start();
}

QString UpdateController::channel() const
{
    return d->channel;
}

void UpdateController::setChannel(const QString& channel)
{
    if (channel == d->channel)
        return;
    d->channel = channel;
    d->settings->setString(service::keys::updateChannel, channel);
    emit channelChanged();
}

QString UpdateController::defaultChannel() const
{
    return kDefaultChannel;
}

bool UpdateController::autoUpdateEnabled() const
{
    return d->autoUpdate;
}

void UpdateController::setAutoUpdateEnabled(bool on)
{
    if (!canChangeAutoUpdate()) {
        qCWarning(lcUpdateController)
            << "Auto update can't be changed when appDir is readonly, or when it's diabled via flag!";
        return;
    }
    if (on == d->autoUpdate)
        return;
    d->autoUpdate = on;
    if (on)
        startVersionCheckTimer(kLaterMinMs, kLaterMaxMs);
    else
        d->checkTimer.stop();
    d->settings->setBool(service::keys::updateAutoUpdateEnabled, on);
    emit stateChanged();
}

bool UpdateController::canChangeAutoUpdate() const
{
    return !d->settings->isSet(
        service::options::noUpdate.name, QString(), service::options::noUpdate.envName);
}

void UpdateController::setDelayDraw(DelayDraw draw)
{
    d->drawDelay = std::move(draw);
}

QTimer* UpdateController::checkTimer() const
{
    return &d->checkTimer;
}

void UpdateController::setClientVersion(const QString& version)
{
    d->clientVersion = version;
    emit stateChanged();
}

QString UpdateController::clientVersion() const
{
    return d->clientVersion;
}

QString UpdateController::downloadedUpdate() const
{
    return d->downloadedUpdate;
}

QString UpdateController::userAgent(const QString& version) const
{
    // The platform controller builds this text for every component: with the remote-desktop mark,
    // the appliance and the interface language.
    if (getRegistry()->has<PlatformController>())
        return getRegistry()->get<PlatformController>()->createClientUserAgent(version);
    return QStringLiteral("quvera_Client / %1 (%2 %3 %4) %5 %6 %7")
        .arg(version, S_PLATFORM, runningSystemVersion().toString(), QSysInfo::currentCpuArchitecture(),
            service::SettingsStore::installationId().toString(QUuid::WithBraces), QString(), QString());
}

void UpdateController::doCheck(bool verbose, bool skipThresholdCheck)
{
    if (verbose)
        d->toasts->info(lcUpdateController(), tr("Checking for updates…"), kToastTag, kToastMs);
    d->downloader->start(service::QVHttpUpdateDownloader::downloadUrl(d->channel),
        userAgent(d->clientVersion), S_PLATFORM, runningSystemVersion(),
        util::clientVersionToQVersion(d->clientVersion), d->autoUpdate, verbose, skipThresholdCheck);
}

void UpdateController::scheduleImmediateCheck()
{
    if (!d->autoUpdate) {
        qCWarning(lcUpdateController) << "Automatic updates are disabled, will not schedule update check";
        return;
    }
    doCheck(true, true);
}

void UpdateController::removeUpdateToasts()
{
    d->toasts->removeByTag(kToastTag);
}

void UpdateController::onDownloadingUpdate(const QString& file, bool verbose)
{
    if (verbose)
        d->toasts->info(lcUpdateController(), tr("Fetching update: %1").arg(file), kToastTag, kToastMs);
}

void UpdateController::onDone(const QString& file, bool verbose)
{
    if (!file.isEmpty()) {
        if (writeMarker(file)) {
            d->downloadedUpdate = file;
            emit stateChanged();
        }
        d->toasts->addRestartToast(tr("A new version is available, please restart to install."));
        return;
    }
    startVersionCheckTimer(kLaterMinMs, kLaterMaxMs);
    if (verbose)
        d->toasts->success(lcUpdateController(), tr("Your client is up to date"), kToastTag, kToastMs);
}

void UpdateController::onError(bool verbose)
{
    removeUpdateToasts();
    if (verbose) {
        d->toasts->addCustomToast(lcUpdateController(), data::ui::Toast::Warning,
            tr("Update download failed. You can retry now or wait for an automatic update."), -1,
            QStringLiteral("qvComponents/RetryUpdateToast.qml"), kToastTag, {}, false);
    }
    startVersionCheckTimer(kLaterMinMs, kLaterMaxMs);
}

bool UpdateController::writeMarker(const QString& file)
{
    QFile marker(d->settings->userDir().filePath(service::UpdateFiles::markerName()));
    if (!marker.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(lcUpdateController).noquote()
            << "Could not write the update marker:" << marker.errorString();
        return false;
    }
    const QByteArray name = file.toUtf8();
    const bool written = marker.write(name) == name.size();
    marker.close();
    return written && marker.error() == QFileDevice::NoError;
}

void UpdateController::onStoreReady()
{
    loadSettings();
    startVersionCheckTimer(kSoonMinMs, kSoonMaxMs);
}

void UpdateController::onDisconnected()
{
    d->checkTimer.stop();
}

void UpdateController::onFastForward()
{
    if (!d->checkTimer.isActive())
        startVersionCheckTimer(kSoonMinMs, kSoonMaxMs);
    removeUpdateToasts();
    if (d->channel != kDefaultChannel && d->autoUpdate)
        checkChannelExists(d->channel, 3);
}

bool UpdateController::isConnectedForChannelCheck() const
{
    switch (account()->connectionState().value()) {
    case data::Account::ConnectionSyncing:
    case data::Account::ConnectionFastForward:
    case data::Account::ConnectionLoss:
        return true;
    default:
        return false;
    }
}

void UpdateController::checkChannelExists(const QString& channel, int retries)
{
    if (!isConnectedForChannelCheck())
        return;
    qCDebug(lcUpdateController).noquote().nospace()
        << "Check if channel " << channel << " exists. Retries: " << retries;
    removeUpdateToasts();
    QNetworkRequest request(service::QVHttpUpdateDownloader::downloadUrl(channel));
    request.setRawHeader(QByteArrayLiteral("User-Agent"), userAgent(d->clientVersion).toUtf8());
    QNetworkReply* reply = d->network->get(request);
    connect(reply, &QNetworkReply::finished, this,
        [this, reply, channel, retries] { onChannelReply(reply, channel, retries); });
}

void UpdateController::onChannelReply(QNetworkReply* reply, const QString& channel, int retries)
{
    reply->deleteLater();
    if (reply->error() == QNetworkReply::NoError) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool exists = status == 200 || status == 302 || status == 304;
        qCDebug(lcUpdateController).noquote()
            << "Update channel" << channel << "exists: " << (exists ? "true" : "false");
        emit channelChecked(exists, channel);
        return;
    }
    if (retries > 0) {
        const bool unresolved = reply->error() == QNetworkReply::HostNotFoundError;
        const int delay = unresolved ? d->drawDelay(kUnresolvedRetryMinMs, kUnresolvedRetryMaxMs)
                                     : d->drawDelay(kRetryMinMs, kRetryMaxMs);
        qCDebug(lcUpdateController).noquote()
            << "Channel check NetworkError: "
            << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error())
            << reply->errorString() << " recheck in: " << delay;
        QTimer::singleShot(
            delay, this, [this, channel, retries] { checkChannelExists(channel, retries - 1); });
        return;
    }
    emit channelChecked(false, channel);
}

void UpdateController::onChannelChecked(bool exists, const QString& channel)
{
    if (exists || !d->autoUpdate || !isConnectedForChannelCheck())
        return;
    d->toasts->error(lcUpdateController(),
        tr("Your Update Channel \"%1\" is not available anymore.").arg(channel), kToastTag, kToastMs, false);
}

void UpdateController::attachResultHandlers()
{
    connect(d->downloader, &service::QVHttpUpdateDownloader::done, this, &UpdateController::onDone);
    connect(d->downloader, &service::QVHttpUpdateDownloader::error, this, &UpdateController::onError);
}

void UpdateController::detachResultHandlers()
{
    disconnect(d->downloader, &service::QVHttpUpdateDownloader::done, this, nullptr);
    disconnect(d->downloader, &service::QVHttpUpdateDownloader::error, this, nullptr);
}

void UpdateController::resetToDefault()
{
    if (!canChangeAutoUpdate())
        return;
    d->channelBeforeReset = d->channel;
    setChannel(kDefaultChannel);
    detachResultHandlers();
    connect(d->downloader, &service::QVHttpUpdateDownloader::done, this, &UpdateController::onResetDone);
    connect(d->downloader, &service::QVHttpUpdateDownloader::error, this, [this] { onResetFailed(); });
    d->downloader->start(service::QVHttpUpdateDownloader::downloadUrl(kDefaultChannel),
        userAgent(QStringLiteral("00.00.00")), S_PLATFORM, runningSystemVersion(), QVersionNumber(0, 0, 0),
        true, true, true);
}

void UpdateController::onResetDone(const QString& file, bool verbose)
{
    Q_UNUSED(verbose);
    if (file.isEmpty()) {
        onResetFailed();
        return;
    }
    detachResultHandlers();
    attachResultHandlers();
    writeMarker(file);
    qCInfo(lcUpdateController) << "Resetting application";
    d->storeService->reset();
    d->mainForm->restartApplication();
}

void UpdateController::onResetFailed()
{
    d->toasts->error(lcUpdateController(), tr("Failed to download stable version, please try again later"),
        kToastTag, kToastMs, false);
    setChannel(d->channelBeforeReset);
    detachResultHandlers();
    attachResultHandlers();
}

} // namespace ui
