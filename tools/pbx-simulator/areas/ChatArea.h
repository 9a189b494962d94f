#pragma once

#include "SimulatorArea.h"
#include "chat.pb.h"

#include <QList>
#include <QPair>
#include <QString>

namespace pbxsim {

// One user's chat: sent texts are answered with the name of the event they became, and the event
// itself (the echo of the user's own message) is logged and pushed to every connection, before or
// after the answer. Deletions and reactions are answered with success and pushed as events.
// Markers, typing notices, deletions and reactions are recorded; typing notices are relayed to
// the other connections.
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
    QString m_userName = QStringLiteral("users/user-7");
    Echo m_echo = Echo::AfterAnswer;
    QList<QPair<QString, QString>> m_texts;
    QStringList m_notices;
};

} // namespace pbxsim
