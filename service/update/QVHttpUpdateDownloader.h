#pragma once

#include <QDir>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <QVersionNumber>

class QNetworkAccessManager;
class QNetworkReply;

namespace service {

class ToastService;

// The network half of the updater. One start() fetches a channel's version descriptor, decides
// whether this installation is to get the version it offers for the platform (newer, inside the
// staged rollout, supported by the running system) and, when it is, downloads the image and its
// detached signature ("<image>.sig") into the user directory. Keeps no state between checks. The
// one notice it raises itself, that the system is too old for the offered version, goes out as a toast.
class QVHttpUpdateDownloader : public QObject
{
    Q_OBJECT

public:
    QVHttpUpdateDownloader(
        QNetworkAccessManager* manager, QSharedPointer<ToastService> toasts, QObject* parent = nullptr);
    ~QVHttpUpdateDownloader() override;

    // The update server's base address: the environment variable QV_UPDATE_SERVER, else the build's.
    static QString serverAddress();
    // The descriptor address of a channel: the base address and "/update/client/<channel>".
    static QUrl downloadUrl(const QString& channel);

public Q_SLOTS:
    void start(const QUrl& server, const QString& userAgent, const QString& os,
        const QVersionNumber& osVersion, const QVersionNumber& appVersion, bool updateEnabled, bool verbose,
        bool skipThresholdCheck);

public:
    // The image download; called by the check itself.
    void download(const QUrl& url, const QString& userAgent, const QDir& directory, bool verbose);

Q_SIGNALS:
    void downloadingUpdate(const QString& fileName, bool verbose);
    // With the image's file name, or an empty one when there is nothing to install.
    void done(const QString& fileName, bool verbose);
    void error(bool verbose);

private:
    QNetworkReply* get(const QUrl& url, const QString& userAgent);
    void onDescriptor(QNetworkReply* reply, const QString& userAgent, const QString& os,
        const QVersionNumber& osVersion, const QVersionNumber& appVersion, bool verbose,
        bool skipThresholdCheck);
    void onImage(QNetworkReply* reply, const QUrl& url, const QString& userAgent, const QDir& directory,
        const QString& fileName, bool verbose);
    void onSignature(QNetworkReply* reply, const QByteArray& image, const QDir& directory,
        const QString& fileName, bool verbose);
    bool writeFile(const QDir& directory, const QString& fileName, const QByteArray& content);

    QNetworkAccessManager* m_manager = nullptr;
    QSharedPointer<ToastService> m_toasts;
};

} // namespace service
