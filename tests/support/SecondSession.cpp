#include "SecondSession.h"

#include "PbxSimulator.h"

#include <QEventLoop>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

bool SecondSession::open(pbxsim::PbxSimulator& simulator)
{
    QObject::connect(&m_socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& bytes) {
        ServerMessage message;
        if (message.ParseFromArray(bytes.constData(), int(bytes.size())))
            m_messages.append(message);
    });
    QNetworkRequest request(simulator.webSocketUrl());
    const QString token = simulator.mintApiToken(qv::proto::auth::AuthRequestV3());
    request.setRawHeader("Sec-WebSocket-Protocol", "x-ws-authorization, " + token.toLatin1());
    QSignalSpy connected(&m_socket, &QWebSocket::connected);
    m_socket.open(request);
    if (!connected.wait(5000))
        return false;
    qv::proto::message::ClientMessage start;
    start.mutable_createsessionrequest()->mutable_runtime_app_info()->mutable_linux_runtime_app_info();
    send(start);
    return waitFor(ServerMessage::kCreateSessionResponse);
}

bool SecondSession::subscribe(const QStringList& contacts)
{
    qv::proto::message::ClientMessage message;
    for (const QString& contact : contacts)
        message.mutable_subscribecontactchangedrequest()->add_contacts()->set_contact(contact.toStdString());
    send(message);
    return waitFor(ServerMessage::kSubscribeContactChangedResponse);
}

void SecondSession::send(qv::proto::message::ClientMessage& message)
{
    message.set_id(m_nextId);
    m_nextId += 2;
    m_socket.sendBinaryMessage(QByteArray::fromStdString(message.SerializeAsString()));
}

bool SecondSession::waitFor(ServerMessage::MsgCase msgCase, int timeoutMs)
{
    return QTest::qWaitFor([this, msgCase] { return !messages(msgCase).isEmpty(); }, timeoutMs);
}

QList<SecondSession::ServerMessage> SecondSession::messages(ServerMessage::MsgCase msgCase) const
{
    QList<ServerMessage> result;
    for (const ServerMessage& message : m_messages) {
        if (message.msg_case() == msgCase)
            result.append(message);
    }
    return result;
}
