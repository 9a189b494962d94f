#pragma once

#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

#include <functional>

namespace ui {

// The network access of the QML engine: a request goes out only to the PBX's server host or a host
// below it (login.<server>, ...). Any other request is answered with an error and never reaches the
// network, so that an address from outside (an image named in a text) loads nothing. Local schemes
// (file, qrc, data) stay allowed; image providers (image://) never come here. A server named by its
// address allows that address only.
class PbxOnlyNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    // `server` gives the PBX's server host as the environment names it ("pbx.example.com", maybe with
    // a port); it is called on the thread of this manager and must be safe to call there.
    explicit PbxOnlyNetworkAccessManager(std::function<QString()> server, QObject* parent = nullptr);

    // Whether a request for url may go out while the PBX's server is `server`.
    static bool isAllowed(const QUrl& url, const QString& server);

protected:
    QNetworkReply* createRequest(
        Operation operation, const QNetworkRequest& request, QIODevice* outgoingData = nullptr) override;

private:
    std::function<QString()> m_server;
};

} // namespace ui
