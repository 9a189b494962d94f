#pragma once

#include "message.pb.h"

#include <QList>
#include <QWebSocket>

namespace pbxsim {
class PbxSimulator;
}

// A second session of the signed-in user on the simulator, as another client of the user would
// hold it: a plain WebSocket with a token of the simulator, the session handshake, and what the
// server pushes, decoded. Enough to see what a change made by the client under test looks like
// to the user's other clients.
class SecondSession
{
public:
    using ServerMessage = qv::proto::message::ServerMessage;

    // Opens the socket and starts the session; false when either fails within five seconds.
    bool open(pbxsim::PbxSimulator& simulator);
    // Subscribes to the changes of the contacts ("contacts/user-7").
    bool subscribe(const QStringList& contacts);
    // Waits until a message of the case has arrived (since the last clear()).
    bool waitFor(ServerMessage::MsgCase msgCase, int timeoutMs = 5000);
    void clear() { m_messages.clear(); }
    QList<ServerMessage> messages(ServerMessage::MsgCase msgCase) const;

private:
    void send(qv::proto::message::ClientMessage& message);

    QWebSocket m_socket;
    QList<ServerMessage> m_messages;
    quint64 m_nextId = 3;
};
