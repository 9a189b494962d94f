#include "service/video/ChannelAdapter.h"

#include "service/video/VidoraService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QWebSocket>

namespace service {

Q_DECLARE_LOGGING_CATEGORY(lcVidora)

ChannelAdapter::ChannelAdapter(VidoraService* service, QWebSocket* socket)
    : QWebChannelAbstractTransport(socket)
    , m_service(service)
{
    connect(service, &VidoraService::viewMessageReceived, this, &ChannelAdapter::onViewMessageReceived);
    connect(socket, &QWebSocket::disconnected, this, &QObject::deleteLater);
}

void ChannelAdapter::sendMessage(const QJsonObject& message)
{
    qv::proto::webrtcview::ClientToVidora frame;
    frame.mutable_qwebchannelmessage()->set_json_payload(
        QJsonDocument(message).toJson(QJsonDocument::Compact).toStdString());
    m_service->send(frame);
}

void ChannelAdapter::onViewMessageReceived(const qv::proto::webrtcview::VidoraToClient& msg)
{
    if (msg.msg_case() != qv::proto::webrtcview::VidoraToClient::kQWebChannelMessage)
        return;
    const QByteArray payload = QByteArray::fromStdString(msg.qwebchannelmessage().json_payload());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcVidora) << "Failed to parse text message as JSON object:" << payload
                            << "Error is:" << error.errorString();
        return;
    }
    if (!document.isObject()) {
        qCWarning(lcVidora) << "Received JSON message that is not an object: " << payload;
        return;
    }
    Q_EMIT messageReceived(document.object(), this);
}

} // namespace service
