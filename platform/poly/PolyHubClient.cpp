#include "platform/poly/PolyHubClient.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

Q_LOGGING_CATEGORY(lcPolyHub, "headset.PolyHeadset")

namespace platform::poly {

PolyHubClient::PolyHubClient(QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_baseUrl(QStringLiteral("http://127.0.0.1:32017/Spokes/"))
{
    // The hub is on this computer: never through the user's proxy.
    m_network->setProxy(QNetworkProxy::NoProxy);
}

PolyHubClient::~PolyHubClient() = default;

QString PolyHubClient::attachRoute()
{
    return QStringLiteral("DeviceServices/Attach?uid=1");
}

QString PolyHubClient::registerRoute()
{
    return QStringLiteral("SessionManager/Register?name=") + SessionName;
}

QString PolyHubClient::unregisterRoute()
{
    return QStringLiteral("SessionManager/UnRegister?name=") + SessionName;
}

QString PolyHubClient::eventsRoute(const QString& sessionId)
{
    return QStringLiteral("DeviceServices/Events?sess=") + sessionId;
}

QString PolyHubClient::audioStateRoute(AudioState state)
{
    return QStringLiteral("DeviceServices/AudioState?state=")
        + QString::fromLatin1(QMetaEnum::fromType<AudioState>().valueToKey(state));
}

QString PolyHubClient::incomingCallRoute(int callId)
{
    return QStringLiteral(
        "CallServices/IncomingCall?name=%1&callID={Id:%2}&contact={Name:-}&tones=Unknown&route=ToHeadset")
        .arg(SessionName, QString::number(callId));
}

QString PolyHubClient::outgoingCallRoute(int callId)
{
    return QStringLiteral("CallServices/OutgoingCall?name=%1&callID={Id:%2}&contact={Name:-}&route=ToHeadset")
        .arg(SessionName, QString::number(callId));
}

QString PolyHubClient::answerCallRoute(int callId)
{
    return QStringLiteral("CallServices/AnswerCall?name=%1&callID={Id:%2}")
        .arg(SessionName, QString::number(callId));
}

QString PolyHubClient::holdCallRoute(int callId)
{
    return QStringLiteral("CallServices/HoldCall?name=%1&callID={Id:%2}")
        .arg(SessionName, QString::number(callId));
}

QString PolyHubClient::resumeCallRoute(int callId)
{
    return QStringLiteral("CallServices/ResumeCall?name=%1&callID={Id:%2}")
        .arg(SessionName, QString::number(callId));
}

QString PolyHubClient::terminateCallRoute(int callId)
{
    return QStringLiteral("CallServices/TerminateCall?name=%1&callID={Id:%2}")
        .arg(SessionName, QString::number(callId));
}

QString PolyHubClient::muteCallRoute(bool muted)
{
    return QStringLiteral("CallServices/MuteCall?name=%1&muted=%2")
        .arg(SessionName, muted ? QStringLiteral("true") : QStringLiteral("false"));
}

std::optional<QString> PolyHubClient::sessionId(const QJsonObject& attachReply)
{
    const QJsonValue result = attachReply.value(QStringLiteral("Result"));
    if (!result.isString())
        return std::nullopt;
    return result.toString();
}

bool PolyHubClient::isRegistered(const QJsonObject& reply)
{
    if (reply.value(QStringLiteral("Result")).toBool(false))
        return reply.value(QStringLiteral("Description")).toString() == QLatin1String("Register Plugin");
    return reply.value(QStringLiteral("Err")).toObject().value(QStringLiteral("Description")).toString()
        == QLatin1String("Plugin exists");
}

PolyHubClient::Events PolyHubClient::events(const QJsonObject& reply)
{
    Events events;
    events.isError = reply.value(QStringLiteral("isError")).toBool(false);
    events.invalidSession = events.isError
        && reply.value(QStringLiteral("Err")).toObject().value(QStringLiteral("Description")).toString()
            == QLatin1String("Invalid session id");
    events.events = reply.value(QStringLiteral("Result")).toArray();
    return events;
}

bool PolyHubClient::isOutgoingCallAccepted(const QJsonObject& reply)
{
    return reply.value(QStringLiteral("Description")).toString() == QLatin1String("Outgoing Call")
        && reply.value(QStringLiteral("Result")).toBool(false);
}

bool PolyHubClient::isAnswerCallAccepted(const QJsonObject& reply)
{
    return reply.value(QStringLiteral("Description")).toString() == QLatin1String("Answered Call")
        && reply.value(QStringLiteral("Result")).toBool(false);
}

void PolyHubClient::get(const QString& route, Done done)
{
    const QUrl url(m_baseUrl.toString() + route, QUrl::TolerantMode);
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutMs);
    QNetworkReply* reply = m_network->get(request);
    const QString shown = url.toString(QUrl::RemoveQuery);
    connect(reply, &QNetworkReply::finished, this, [this, reply, shown, done = std::move(done)] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            qCDebug(lcPolyHub) << "on requesting" << shown << "an error occured, details:" << reply->error();
            Q_EMIT requestFailed(shown);
            done(std::nullopt);
            return;
        }
        const QByteArray body = reply->readAll();
        const QJsonDocument document = QJsonDocument::fromJson(body);
        if (!document.isObject()) {
            qCDebug(lcPolyHub) << "could not parse reply from Poly / Plantronics Hub, received:"
                               << body.left(200);
            done(std::nullopt);
            return;
        }
        done(document.object());
    });
}

} // namespace platform::poly
