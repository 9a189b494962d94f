#pragma once

#include "ui/controller/AbstractController.h"

#include <QNetworkReply>
#include <QSharedPointer>
#include <QString>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QTimer;

namespace service {
class QVHttpUpdateDownloader;
class SettingsStore;
class StoreService;
} // namespace service

namespace ui {

class MainFormController;
class ToastController;

// The policy half of the updater and the views' interface to it: keeps the update channel and the
// automatic-update switch as settings, schedules automatic checks at random delays, runs the checks
// the user asks for, tests whether a channel exists, switches back to the default channel with a
// forced reinstall, and turns the downloader's results into toasts and into the marker from which
// the next start installs the downloaded image.
class UpdateController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QString channel READ channel WRITE setChannel NOTIFY channelChanged FINAL)
    Q_PROPERTY(QString defaultChannel READ defaultChannel NOTIFY channelChanged FINAL)
    Q_PROPERTY(QString betaChannel READ betaChannel CONSTANT FINAL)
    Q_PROPERTY(bool autoUpdateEnabled READ autoUpdateEnabled WRITE setAutoUpdateEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool canChangeAutoUpdate READ canChangeAutoUpdate NOTIFY stateChanged)
    Q_PROPERTY(QString clientVersion READ clientVersion NOTIFY stateChanged)
    // The image downloaded in this run, installed at the next start; empty while there is none.
    Q_PROPERTY(QString downloadedUpdate READ downloadedUpdate NOTIFY stateChanged)

public:
    static const QString S_BETA_CHANNEL;
    // The platform key of the version descriptor.
    static const QString S_PLATFORM;

    // Draws a delay in whole milliseconds from minMs to maxMs, both included.
    using DelayDraw = std::function<int(int minMs, int maxMs)>;

    explicit UpdateController(QObject* parent = nullptr);
    ~UpdateController() override;

    void initController() override;
    void loadSettings();
    void startVersionCheckTimer(int minMs, int maxMs);

    QString channel() const;
    void setChannel(const QString& channel);
    QString defaultChannel() const;
    QString betaChannel() const { return S_BETA_CHANNEL; }
    bool autoUpdateEnabled() const;
    void setAutoUpdateEnabled(bool on);
    bool canChangeAutoUpdate() const;
    QString clientVersion() const;
    QString downloadedUpdate() const;

    // For tests: where the delays come from (uniformly random by default), the check timer and the
    // client's version text (the build's by default).
    void setDelayDraw(DelayDraw draw);
    QTimer* checkTimer() const;
    void setClientVersion(const QString& version);

Q_SIGNALS:
    void channelChanged();
    void channelChecked(bool exists, const QString& channel);
    void stateChanged();

public Q_SLOTS:
    void checkChannelExists(const QString& channel, int retries = 0);
    void doCheck(bool verbose, bool skipThresholdCheck);
    void resetToDefault();
    void scheduleImmediateCheck();
    // Removes the updater's toasts; the platform's wake-up notice comes here.
    void removeUpdateToasts();

private Q_SLOTS:
    void onDownloadingUpdate(const QString& file, bool verbose);
    void onDone(const QString& file, bool verbose);
    void onError(bool verbose);
    void onStoreReady();
    void onDisconnected();
    void onFastForward();
    void onChannelChecked(bool exists, const QString& channel);

private:
    void onResetDone(const QString& file, bool verbose);
    void onResetFailed();
    void attachResultHandlers();
    void detachResultHandlers();
    bool writeMarker(const QString& file);
    bool isConnectedForChannelCheck() const;
    QString userAgent(const QString& version) const;
    void onChannelReply(QNetworkReply* reply, const QString& channel, int retries);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ui
