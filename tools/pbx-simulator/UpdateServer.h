#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class QHttpServerRequest;

namespace pbxsim {

class PbxSimulator;

// The update server on a simulator's host: the version descriptor of each channel at
// "/update/client/<channel>" and images with their detached signatures at
// "/update/images/<name>" and "/update/images/<name>.sig". Records every request with its
// User-Agent.
class UpdateServer : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QString path;
        QByteArray userAgent;
    };

    // Adds its routes to the simulator's HTTP server; the simulator must outlive it.
    explicit UpdateServer(PbxSimulator& simulator, QObject* parent = nullptr);

    // The base address of the update server: the simulator's origin.
    QUrl baseUrl() const;

    // The answer to a channel's descriptor address; a channel without one gets 404.
    void setDescriptor(const QString& channel, const QByteArray& body, int status = 200);
    void removeDescriptor(const QString& channel);
    // A descriptor offering one platform a version and an image address.
    static QByteArray descriptor(const QString& platform, const QString& version, const QUrl& imageUrl,
        const QString& osMin = QString());

    // Serves an image and, unless it is null, its signature; returns the image's address.
    QUrl addImage(const QString& fileName, const QByteArray& content, const QByteArray& signature);

    QList<Request> requests() const { return m_requests; }
    void clearRecord() { m_requests.clear(); }

signals:
    void requestHandled(const QString& path);

private:
    void record(const QHttpServerRequest& request);

    PbxSimulator& m_simulator;
    QHash<QString, QPair<int, QByteArray>> m_descriptors;
    QHash<QString, QByteArray> m_files;
    QList<Request> m_requests;
};

} // namespace pbxsim
