#include "service/connection/ServerMessageDispatcher.h"

#include "data/account/Account.h"
#include "proto/Envelope.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/FailureText.h"

#include <QLoggingCategory>

namespace service {

Q_LOGGING_CATEGORY(lcSmd, "util.ServerMessageDispatcher")

ServerMessageDispatcher::ServerMessageDispatcher(
    QSharedPointer<ConnectionService> connectionService, QObject* parent)
    : util::AbstractDispatcher(std::move(connectionService), parent)
{ }

ServerMessageDispatcher::~ServerMessageDispatcher() = default;

void ServerMessageDispatcher::sendMessage(ClientMessage& msg)
{
    if (inProgress()) {
        qCWarning(lcSmd) << "Request already in progress";
        return;
    }
    if (hasEnded())
        return;
    const int state = connectionState();
    if (state < data::Account::ConnectionHandShake || state > data::Account::ConnectionNoEventReplication) {
        onRequestFailed(tr("You're offline"), OfflineCode);
        return;
    }
    connect(connectionService(), &ConnectionService::serverMessageReceived, this,
        &ServerMessageDispatcher::onHandle, Qt::UniqueConnection);
    m_requestId = connectionService()->sendRequestInternal(msg, false);
    if (m_requestId.isEmpty()) {
        onSendMessageFailed(msg);
        return;
    }
    setSentRequestId(m_requestId);
    onRequestInProgress();
}

void ServerMessageDispatcher::onSendMessageFailed(const ClientMessage& msg)
{
    qCWarning(lcSmd).noquote()
        << QStringLiteral("Failed to send message, ClientMessage: %1").arg(qv::proto::messageName(msg));
}

void ServerMessageDispatcher::onHandle(QString iqId, const ServerMessage& msg)
{
    if (!inProgress() || iqId.isEmpty() || iqId != m_requestId)
        return;
    if (messageListener.canHandle(msg.msg_case())) {
        messageListener.handle(msg);
        if (msg.msg_case() == ServerMessage::kFailure)
            onRequestFailed(FailureText::forReason(
                                int(msg.failure().reason()), QString::fromStdString(msg.failure().message())),
                int(msg.failure().reason()));
        else
            onRequestSuccessful();
        return;
    }
    if (msg.msg_case() == ServerMessage::kFailure) {
        const QString text = QString::fromStdString(msg.failure().message());
        qCWarning(lcSmd).noquote() << "Received an unhandled failure: " + text;
        onRequestFailed(FailureText::forReason(int(msg.failure().reason()), text), -1);
        return;
    }
    const QString text = QStringLiteral("Can't handle protobuf message for iq=%1, ServerMessage=%2")
                             .arg(iqId, qv::proto::messageName(msg));
    qCWarning(lcSmd).noquote() << text;
    onRequestFailed(FailureText::unexpectedAnswer(), 0);
}

void ServerMessageDispatcher::logRequestTimeout()
{
    qCDebug(lcSmd) << "request timeout:" << m_requestId;
}

} // namespace service
