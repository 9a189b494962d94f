#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform::poly {

// The conversation with the Poly / Plantronics hub application on this computer: its REST routes
// (plain HTTP GETs under "/Spokes/") and how each reply is read. Every request ends: with the
// hub's reply, a network error, or the request time-out, which aborts a request a hung hub keeps.
class PolyHubClient : public QObject
{
    Q_OBJECT

public:
    // The audio link states sent by name.
    enum AudioState { Unknown, MonoOn, MonoOff, StereoOn, StereoOff, MonoOnWait, StereoOnWait };
    Q_ENUM(AudioState)

    // What an events reply says.
    struct Events
    {
        bool isError = false;
        bool invalidSession = false; // the error is "Invalid session id"
        QJsonArray events;
    };

    static inline const QString SessionName = QStringLiteral("quvera Client");

    explicit PolyHubClient(QObject* parent = nullptr);
    ~PolyHubClient() override;

    // The hub's address; "http://127.0.0.1:32017/Spokes/" unless a test points elsewhere.
    void setBaseUrl(const QUrl& url) { m_baseUrl = url; }
    QUrl baseUrl() const { return m_baseUrl; }
    // How long a request may stay unanswered (5000 ms).
    void setRequestTimeout(int ms) { m_timeoutMs = ms; }

    // The routes, as the hub takes them.
    static QString attachRoute();
    static QString registerRoute();
    static QString unregisterRoute();
    static QString eventsRoute(const QString& sessionId);
    static QString audioStateRoute(AudioState state);
    static QString incomingCallRoute(int callId);
    static QString outgoingCallRoute(int callId);
    static QString answerCallRoute(int callId);
    static QString holdCallRoute(int callId);
    static QString resumeCallRoute(int callId);
    static QString terminateCallRoute(int callId);
    static QString muteCallRoute(bool muted);

    // The conclusions of the replies.
    static std::optional<QString> sessionId(const QJsonObject& attachReply);
    static bool isRegistered(const QJsonObject& registerReply);
    static Events events(const QJsonObject& eventsReply);
    static bool isOutgoingCallAccepted(const QJsonObject& reply);
    static bool isAnswerCallAccepted(const QJsonObject& reply);

    // Sends the GET; done gets the reply's JSON object, or nothing after a network error, a reply
    // that is not a JSON object, or the time-out.
    using Done = std::function<void(const std::optional<QJsonObject>& reply)>;
    void get(const QString& route, Done done);

Q_SIGNALS:
    // A request failed in the network or timed out (the URL without its query).
    void requestFailed(const QString& url);

private:
    QNetworkAccessManager* m_network;
    QUrl m_baseUrl;
    int m_timeoutMs = 5000;
};

} // namespace platform::poly
