#pragma once

#include "SimulatorArea.h"

#include <QHash>
#include <QList>
#include <QString>

namespace pbxsim {

// The users' voicemail boxes: a find is answered with the message's length and folder (a failure
// for an unknown message), a move changes the folder and is answered with a success. Messages are
// kept by box and id; the empty box is the user's own. Every request is recorded.
class VoicemailArea : public SimulatorArea
{
public:
    struct Message
    {
        QString folder;
        int seconds = 0;
    };

    QString name() const override { return QStringLiteral("voicemail"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;
    void clearRecord() override { m_requests.clear(); }

    void setMessage(const QString& mailbox, const QString& id, const Message& message)
    {
        m_messages.insert(key(mailbox, id), message);
    }
    Message message(const QString& mailbox, const QString& id) const
    {
        return m_messages.value(key(mailbox, id));
    }
    QList<ClientMessage> requests(ClientMessage::MsgCase command) const;

private:
    static QString key(const QString& mailbox, const QString& id) { return mailbox + QLatin1Char('|') + id; }

    QHash<QString, Message> m_messages;
    QList<ClientMessage> m_requests;
};

} // namespace pbxsim
