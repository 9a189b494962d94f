#include "service/update/QVHttpUpdateDownloader.h"

#include "QvUpdate.h"
#include "service/store/SettingsStore.h"
#include "service/toast/ToastService.h"
#include "service/update/UpdateFiles.h"
#include "service/update/UpdateOffer.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

Q_LOGGING_CATEGORY(lcUpdateDownloader, "util.QVHttpUpdateDownloader")

namespace service {

QVHttpUpdateDownloader::QVHttpUpdateDownloader(
    QNetworkAccessManager* manager, QSharedPointer<ToastService> toasts, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
    , m_toasts(std::move(toasts))
{ }

QVHttpUpdateDownloader::~QVHttpUpdateDownloader() = default;

QString QVHttpUpdateDownloader::serverAddress()
{
    const QString configured = SettingsStore::environment().value(QStringLiteral("QV_UPDATE_SERVER"));
    return configured.isEmpty() ? QStringLiteral(QV_UPDATE_SERVER) : configured;
}

QUrl QVHttpUpdateDownloader::downloadUrl(const QString& channel)
{
    QString base = serverAddress();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + QStringLiteral("/update/client/%1").arg(channel), QUrl::TolerantMode);
}

QNetworkReply* QVHttpUpdateDownloader::get(const QUrl& url, const QString& userAgent)
{
    QNetworkRequest request(url);
    request.setRawHeader(QByteArrayLiteral("User-Agent"), userAgent.toUtf8());
    return m_manager->get(request);
}

void QVHttpUpdateDownloader::start(const QUrl& server, const QString& userAgent, const QString& os,
    const QVersionNumber& osVersion, const QVersionNumber& appVersion, bool updateEnabled, bool verbose,
    bool skipThresholdCheck)
{
    // The descriptor decides what is downloaded and installed: it comes over https only.
    if (server.scheme().toLower() != QLatin1String("https")) {
        qCWarning(lcUpdateDownloader).noquote() << "Not asking an update server that is not https:"
                                                << server.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
        emit error(verbose);
        return;
    }
    QNetworkReply* reply = get(server, userAgent);
    qCDebug(lcUpdateDownloader).noquote()
        << "start update check to" << server.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery) << "with ua"
        << userAgent;
    if (!updateEnabled) {
        connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        return;
    }
    connect(reply, &QNetworkReply::finished, this,
        [this, reply, userAgent, os, osVersion, appVersion, verbose, skipThresholdCheck] {
            onDescriptor(reply, userAgent, os, osVersion, appVersion, verbose, skipThresholdCheck);
        });
}

void QVHttpUpdateDownloader::onDescriptor(QNetworkReply* reply, const QString& userAgent, const QString& os,
    const QVersionNumber& osVersion, const QVersionNumber& appVersion, bool verbose, bool skipThresholdCheck)
{
    reply->deleteLater();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError && document.isNull()) {
        qCDebug(lcUpdateDownloader).noquote()
            << "failed to parse version descriptor:" << parseError.errorString();
        emit error(verbose);
        return;
    }

    const UpdateOffer offer = UpdateOffer::evaluate(
        document.object(), os, osVersion, appVersion, SettingsStore::installationId(), skipThresholdCheck);
    switch (offer.outcome) {
    case UpdateOffer::NotEligible:
        qCDebug(lcUpdateDownloader).noquote().nospace()
            << "An update to version " << offer.version
            << " is available, but this installation is not eligible for installation yet";
        emit done(QString(), verbose);
        return;
    case UpdateOffer::OsTooOld:
        emit m_toasts->error(lcUpdateDownloader(),
            tr("Update to %1 prevented, because your operating system version %2 is not supported anymore. "
               "At "
               "least %3 is required.")
                .arg(offer.version, osVersion.toString(), offer.osMin.toString()),
            QStringLiteral("UpdateConstraintOsVersion"), 5000, false);
        return;
    case UpdateOffer::NotNewer:
        emit done(QString(), verbose);
        return;
    case UpdateOffer::InvalidUrl:
        emit error(verbose);
        return;
    case UpdateOffer::Download:
        download(offer.url, userAgent, SettingsStore::findUserDir(), verbose);
        return;
    }
}

void QVHttpUpdateDownloader::download(
    const QUrl& url, const QString& userAgent, const QDir& directory, bool verbose)
{
    const QString fileName = url.fileName(QUrl::FullyDecoded);
    // The name decides which file of the user directory is written: only an image's name, never
    // that of the database, the marker or any other file there.
    if (!UpdateFiles::isImageName(fileName)) {
        qCWarning(lcUpdateDownloader).noquote() << "Refusing to download an update image named" << fileName;
        emit error(verbose);
        return;
    }
    QNetworkReply* reply = get(url, userAgent);
    emit downloadingUpdate(fileName, verbose);
    connect(
        reply, &QNetworkReply::finished, this, [this, reply, url, userAgent, directory, fileName, verbose] {
            onImage(reply, url, userAgent, directory, fileName, verbose);
        });
}

void QVHttpUpdateDownloader::onImage(QNetworkReply* reply, const QUrl& url, const QString& userAgent,
    const QDir& directory, const QString& fileName, bool verbose)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcUpdateDownloader).noquote() << "Download failed:" << reply->errorString();
        emit error(verbose);
        return;
    }
    const QByteArray image = reply->readAll();

    // The detached signature lies beside the image on the server.
    QUrl signatureUrl = url;
    signatureUrl.setPath(url.path(QUrl::FullyEncoded) + UpdateFiles::signatureSuffix(), QUrl::TolerantMode);
    QNetworkReply* signatureReply = get(signatureUrl, userAgent);
    connect(signatureReply, &QNetworkReply::finished, this,
        [this, signatureReply, image, directory, fileName, verbose] {
            onSignature(signatureReply, image, directory, fileName, verbose);
        });
}

void QVHttpUpdateDownloader::onSignature(QNetworkReply* reply, const QByteArray& image, const QDir& directory,
    const QString& fileName, bool verbose)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcUpdateDownloader).noquote() << "Signature download failed:" << reply->errorString();
        emit error(verbose);
        return;
    }
    if (!writeFile(directory, fileName, image)
        || !writeFile(directory, fileName + UpdateFiles::signatureSuffix(), reply->readAll())) {
        emit error(verbose);
        return;
    }
    qCDebug(lcUpdateDownloader) << "Download completed";
    emit done(fileName, verbose);
}

bool QVHttpUpdateDownloader::writeFile(
    const QDir& directory, const QString& fileName, const QByteArray& content)
{
    QFile file(directory.filePath(fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(lcUpdateDownloader).noquote() << "Failed to write download file: " << file.errorString();
        return false;
    }
    const bool written = file.write(content) == content.size();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        qCWarning(lcUpdateDownloader).noquote() << "Failed to write download file: " << file.errorString();
        return false;
    }
    return true;
}

} // namespace service
