#pragma once

#include "message.pb.h"
#include "proto/ServerMessageListener.h"
#include "service/connection/AbstractDispatcher.h"

#include <QString>

namespace service {

// One protobuf request to the server: the caller registers the handler of the expected answer
// (and, where wanted, of the failure) on messageListener, then sends. The answer is matched by
// the request id that the transport gave the request.
class ServerMessageDispatcher : public util::AbstractDispatcher
{
    Q_OBJECT

public:
    using ClientMessage = qv::proto::message::ClientMessage;
    using ServerMessage = qv::proto::message::ServerMessage;

    explicit ServerMessageDispatcher(
        QSharedPointer<ConnectionService> connectionService, QObject* parent = nullptr);
    ~ServerMessageDispatcher() override;

    // The id is left unset: the transport sets it.
    void sendMessage(ClientMessage& msg);
    QString requestId() const { return m_requestId; }

    qv::proto::ServerMessageListener messageListener;

private Q_SLOTS:
    void onHandle(QString iqId, const qv::proto::message::ServerMessage& msg);
    void onSendMessageFailed(const qv::proto::message::ClientMessage& msg);

protected:
    void logRequestTimeout() override;

private:
    QString m_requestId;
};

} // namespace service
