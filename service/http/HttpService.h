#pragma once

#include "service/http/RequestData.h"
#include "service/http/ResponseData.h"
#include "service/store/registry/AbstractService.h"

#include <QHostAddress>
#include <QList>
#include <QSharedPointer>

class QAuthenticator;
class QNetworkAccessManager;
class QNetworkReply;

namespace qv::proto::http {
class Request;
}

namespace service {

class ConnectionService;

// Lets the PBX make HTTP requests to devices on the user's network through the client: each
// request the server sends is performed here and answered under its id with the device's status,
// headers and body, or with a status of the client's own: 404 "Device not found" when the device
// does not accept a connection within a second, 400 "Bad Request" for a method, scheme or target
// that is not relayed, 408 "Request Timeout" after 3.5 s (exactly one answer either way), 502 when
// the device's answer is larger than the cap.
//
// Only http and https go out, never to a loopback, link-local, multicast or unspecified address
// nor to an address of this machine (on any of its interfaces), by address or by name;
// redirects are relayed, not followed. An "Authorization" value "Digest <base64 user:password>"
// is not sent on: the credentials answer the device's own challenge through Qt's authenticator,
// once. No cookie is sent or kept. A request with credentials has a network access manager of its
// own, so that they go with no other request; the others share one, which has none to give, and
// its connections to the devices.
class HttpService : public AbstractService
{
    Q_OBJECT

public:
    static constexpr int reachabilityTimeoutMs = 1000;
    static constexpr int replyTimeoutMs = 3500;
    static constexpr qint64 maxBodySize = 4 * 1024 * 1024;

    explicit HttpService(QObject* parent = nullptr);
    ~HttpService() override;

    void init() override;

    void onMessage(quint64 id, const qv::proto::http::Request& request);

    // Addresses that may be reached although they are loopback ones or this machine's own (a
    // test's device).
    void setAllowedLoopbackAddresses(const QList<QHostAddress>& addresses) { m_allowedLoopback = addresses; }
    void setReplyTimeout(int ms) { m_replyTimeoutMs = ms; }

    // The user and password of an "Authorization" value "Digest <base64 user:password>"; false
    // for any other value. The user ends at the first colon; the password may hold colons.
    static bool digestCredentials(const QByteArray& authorization, QString* user, QString* password);
    // Whether a device at this address may be reached through the relay.
    bool mayReach(const QHostAddress& address) const;

private:
    void onHttpRequestInternal(const RequestData& request);
    void checkReachable(const RequestData& request);
    void perform(const RequestData& request);
    QNetworkAccessManager* sharedManager();
    void onHttpReplyFinished(QNetworkReply* reply, const RequestData& request);
    void sendResponse(const RequestData& request, const ResponseData& response);
    void sendResponse(const RequestData& request, const QString& status, const QString& text);

    QSharedPointer<ConnectionService> m_connectionService;
    QList<QHostAddress> m_allowedLoopback;
    int m_replyTimeoutMs = replyTimeoutMs;
    QNetworkAccessManager* m_sharedManager = nullptr;
};

} // namespace service
