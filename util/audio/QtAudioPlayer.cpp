#include "util/audio/QtAudioPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QLoggingCategory>
#include <QMediaPlayer>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>

namespace util {

namespace {
Q_LOGGING_CATEGORY(lcPlayer, "util.QtAudioPlayer")

template<typename E>
const char* enumName(E value)
{
    return QMetaEnum::fromType<E>().valueToKey(int(value));
}

// The URL as it may be logged: no user information, no query.
QString loggable(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}
} // namespace

class QtAudioPlayerPrivate
{
public:
    // Both made by the first sound: Qt Multimedia loads its media back-end with them.
    QPointer<QMediaPlayer> player;
    std::unique_ptr<QAudioOutput> audioOutput;
    // The device set before the first sound.
    data::AudioDevicePtr device;
    QNetworkAccessManager networkManager;
    QPointer<QNetworkReply> reply;
    QByteArray audioData;
    QBuffer audioBuffer;
    // Whether the current sound's start was reported.
    bool startReported = false;
};

QtAudioPlayer::QtAudioPlayer(QObject* parent)
    : BaseAudioPlayer(parent)
    , d(std::make_unique<QtAudioPlayerPrivate>())
{ }

QtAudioPlayer::~QtAudioPlayer()
{
    stop();
}

void QtAudioPlayer::playFile(const QUrl& url, data::AudioDevicePtr device, bool repeat)
{
    stop();
    if (!device) {
        qCWarning(lcPlayer) << "Tried to play" << loggable(url) << "on an invalid device";
        return;
    }
    if (!device->isQAudioDevice())
        return;
    qCDebug(lcPlayer).nospace() << "playing: " << loggable(url) << " on: " << device
                                << " (repeat: " << (repeat ? "true" : "false") << ")";

    auto* player = new QMediaPlayer(this);
    d->player = player;
    player->setLoops(repeat ? QMediaPlayer::Infinite : 1);
    if (!d->audioOutput)
        d->audioOutput = std::make_unique<QAudioOutput>();
    player->setAudioOutput(d->audioOutput.get());
    connect(player, &QMediaPlayer::errorOccurred, this,
        [this, player](QMediaPlayer::Error error, const QString& errorString) {
            if (player != d->player)
                return;
            qCWarning(lcPlayer) << "playback failed" << enumName(error) << errorString;
            fail();
        });
    // Started once the player plays media that it could load: a file that cannot be read may reach
    // the playing state before its failure is reported, and never played.
    const auto reportStart = [this, player] {
        if (player != d->player || d->startReported || player->playbackState() != QMediaPlayer::PlayingState)
            return;
        const QMediaPlayer::MediaStatus status = player->mediaStatus();
        if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferingMedia
            || status == QMediaPlayer::BufferedMedia || status == QMediaPlayer::EndOfMedia) {
            d->startReported = true;
            Q_EMIT started();
        }
    };
    d->startReported = false;
    connect(player, &QMediaPlayer::positionChanged, this, [this, player](qint64 position) {
        if (player == d->player)
            Q_EMIT positionChanged(position);
    });
    connect(player, &QMediaPlayer::durationChanged, this, [this, player](qint64 length) {
        if (player == d->player)
            Q_EMIT lengthChanged(length);
    });
    connect(player, &QMediaPlayer::mediaStatusChanged, this, reportStart);
    connect(player, &QMediaPlayer::playbackStateChanged, this,
        [this, player, reportStart](QMediaPlayer::PlaybackState state) {
            if (player != d->player)
                return;
            if (state == QMediaPlayer::PlayingState)
                reportStart();
            else
                Q_EMIT stopped();
        });

    const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (web && QNetworkProxy::applicationProxy().type() != QNetworkProxy::NoProxy) {
        qCDebug(lcPlayer) << "Using proxy-aware download for" << loggable(url);
        QNetworkReply* reply = d->networkManager.get(QNetworkRequest(url));
        d->reply = reply;
        connect(reply, &QNetworkReply::errorOccurred, this, [this, reply](QNetworkReply::NetworkError code) {
            if (reply != d->reply)
                return;
            // The reply ends by itself after its error: it is only let go.
            d->reply = nullptr;
            reply->disconnect(this);
            reply->deleteLater();
            qCWarning(lcPlayer) << "Network error during download:" << enumName(code);
            fail();
        });
        connect(reply, &QNetworkReply::finished, this, [this, url, device, reply] {
            if (reply == d->reply)
                onDownloadFinished(url, device);
        });
        return;
    }
    player->setSource(url);
    setDevice(device);
    player->play();
}

void QtAudioPlayer::onDownloadFinished(const QUrl& url, const data::AudioDevicePtr& device)
{
    QNetworkReply* reply = d->reply;
    d->reply = nullptr;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        // The error signal came first and reported the failure already.
        qCWarning(lcPlayer) << "Failed to download audio from" << loggable(url);
        return;
    }
    d->audioData = reply->readAll();
    qCDebug(lcPlayer) << "Downloaded" << d->audioData.size() << "bytes, starting playback";
    d->audioBuffer.setData(d->audioData);
    if (!d->audioBuffer.open(QIODevice::ReadOnly)) {
        qCWarning(lcPlayer) << "Failed to open audio buffer";
        fail();
        return;
    }
    if (!d->player)
        return;
    d->player->setSourceDevice(&d->audioBuffer, url);
    setDevice(device);
    d->player->play();
}

void QtAudioPlayer::fail()
{
    // Stopping first detaches every source of further reports of this sound.
    stop();
    Q_EMIT playbackFailed();
}

void QtAudioPlayer::setDevice(data::AudioDevicePtr device)
{
    if (device && device->isQAudioDevice()) {
        d->device = device;
        if (d->audioOutput)
            d->audioOutput->setDevice(device->qtAudioDevice());
        return;
    }
    qCWarning(lcPlayer) << "Tried to set non QAudioDevice as output, doing nothing";
}

void QtAudioPlayer::stop()
{
    if (QMediaPlayer* player = d->player) {
        // The player reports that it stopped; nothing after that reaches this object.
        player->stop();
        d->player = nullptr;
        player->disconnect(this);
        player->setAudioOutput(nullptr);
        player->deleteLater();
    }
    d->audioBuffer.close();
    d->audioData.clear();
    if (QNetworkReply* reply = d->reply) {
        d->reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

bool QtAudioPlayer::isPlaying() const
{
    return d->player && d->player->playbackState() == QMediaPlayer::PlayingState;
}

void QtAudioPlayer::seek(qint64 milliseconds)
{
    QMediaPlayer* player = d->player;
    if (!player || !player->isSeekable())
        return;
    player->setPosition(qBound(qint64(0), milliseconds, player->duration()));
}

bool QtAudioPlayer::isDownloading() const
{
    return d->reply;
}

QAudioDevice QtAudioPlayer::outputDevice() const
{
    if (d->audioOutput)
        return d->audioOutput->device();
    return d->device ? d->device->qtAudioDevice() : QAudioDevice();
}

} // namespace util
