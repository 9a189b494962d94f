#pragma once

#include "SimulatorArea.h"
#include "chat.pb.h"
#include "event.pb.h"

#include <QList>
#include <QPair>
#include <QString>

namespace pbxsim {

// One user's chat: sent texts are answered with the name of the event they became, and the event
// itself (the echo of the user's own message) is logged and pushed to every connection, before or
// after the answer. Deletions and reactions are answered with success and pushed as events.
// Markers, typing notices, deletions and reactions are recorded; typing notices are relayed to
// the other connections. With user accounts (PbxSimulator::setUserAccount) the sender is the user
// of the connection, echoes and typing notices reach only the connections of the users they
// concern, and markers are logged as events of both parties and pushed to them.
class ChatArea : public SimulatorArea
{
public:
    enum class Echo { AfterAnswer, BeforeAnswer, None };

    QString name() const override { return QStringLiteral("chat"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;
    void clearRecord() override;

    // The sender of the echoed events: the signed-in user's resource name.
    void setUserName(const QString& name) { m_userName = name; }
    void setEcho(Echo echo) { m_echo = echo; }

    // (target, text) of every text the server accepted, in order.
    QList<QPair<QString, QString>> texts() const { return m_texts; }
    // The markers, typing notices, deletions ("delete name") and reactions ("react name emoji",
    // "unreact name emoji") received, in order, each as "kind source target".
    QStringList notices() const { return m_notices; }

private:
    // Pushes the message to every connection but one that the event concerns.
    void relay(const ServerMessage& message, const qv::proto::event::Event& about, int except) const;
    // Logs a marker as an event of both parties and pushes it to them.
    void logMarker(const std::string& source, const std::string& target, bool seen) const;

    QString m_userName = QStringLiteral("users/user-7");
    Echo m_echo = Echo::AfterAnswer;
    QList<QPair<QString, QString>> m_texts;
    QStringList m_notices;
};

} // namespace pbxsim
