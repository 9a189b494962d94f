#pragma once

#include "SimulatorArea.h"
#include "team.pb.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace pbxsim {

// The PBX's call-centre queues: per queue (by the team's resource name) its display name, its
// members' states and the calls waiting in it. A subscription answers and then pushes the
// queue's member states and waiting calls as asked; the agent commands (login, logout, pause,
// unpause, matched by the queue's display name) change the agent's state and push it to a
// subscribed connection. An agent is named by the PBX user name, which maps to the user's
// resource name (by default "users/" and the name). Also the pause reasons of the PBX and the
// queue avatar update.
class QueueArea : public SimulatorArea
{
public:
    struct Queue
    {
        QString displayName;
        QList<qv::proto::team::QueueMemberState> members;
        QList<qv::proto::team::QueueCallEntry> calls;
        QByteArray avatar;
    };

    QString name() const override { return QStringLiteral("queues"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;

    void setQueue(const QString& name, const Queue& queue) { m_queues.insert(name, queue); }
    Queue queue(const QString& name) const { return m_queues.value(name); }
    // The user's resource name for the agent commands that name the PBX user.
    void setAgentResource(const QString& pbxUser, const QString& resource)
    {
        m_agentResources.insert(pbxUser, resource);
    }

    struct QueuedCall
    {
        QString queue; // the team's resource name
        qv::proto::team::QueueCallEntry entry;
    };
    // Takes the waiting call of that id out of its queue (it was transferred) and pushes the queue's
    // new list to the connections that watch its calls; none when no queue has it.
    std::optional<QueuedCall> takeCall(qint64 phonecall);
    void setPauseReasons(const QStringList& reasons) { m_pauseReasons = reasons; }
    // A member state; `agent` is the user's resource name.
    static qv::proto::team::QueueMemberState member(
        const QString& agent, bool loggedIn, bool paused = false, const QString& reason = QString());
    // A caller that has waited `waitedSecs` seconds by now.
    static qv::proto::team::QueueCallEntry call(
        qint64 phonecall, const QString& displayName, const QString& number, qint64 waitedSecs);
    // The events of a queue in its current state.
    ServerMessage memberStatesEvent(const QString& name) const;
    ServerMessage callEntriesEvent(const QString& name) const;
    // The resource name of the subscribed queue of a connection; empty when none.
    QString subscribed(int connection) const { return m_subscribed.value(connection); }

private:
    QString queueByDisplayName(const QString& displayName) const;
    QList<ServerMessage> agentCommand(const ClientMessage& message, int connection);

    QHash<QString, Queue> m_queues;
    QHash<int, QString> m_subscribed;
    QHash<int, bool> m_subscribedCalls;
    QHash<QString, QString> m_agentResources;
    QStringList m_pauseReasons;
    // The PBX user name of an agent maps to the resource name by this prefix.
    QString m_userPrefix = QStringLiteral("users/");
};

} // namespace pbxsim
