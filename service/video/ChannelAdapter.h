#pragma once

#include "vidora.pb.h"

#include <QWebChannelAbstractTransport>

class QWebSocket;

namespace service {

class VidoraService;

// The web channel's transport over the page connection: its JSON messages travel inside the page
// protocol's frames. A child of the page socket, gone with it.
// Not a Q_OBJECT: it adds no signals or slots, and so only its own source needs the web channel's
// headers.
class ChannelAdapter : public QWebChannelAbstractTransport
{
public:
    ChannelAdapter(VidoraService* service, QWebSocket* socket);

    void sendMessage(const QJsonObject& message) override;

private:
    void onViewMessageReceived(const qv::proto::webrtcview::VidoraToClient& msg);

    VidoraService* m_service;
};

} // namespace service
