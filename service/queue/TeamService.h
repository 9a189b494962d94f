#pragma once

#include "cmd/queue/QueueMemberState.h"
#include "cmd/queue/QueueState.h"
#include "service/store/registry/AbstractService.h"

#include <QHash>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

namespace qv::proto::team {
class QueueCallEntryListEvent;
class QueueMemberStatesEvent;
} // namespace qv::proto::team

namespace data {
class RosterItem;
class TeamEntry;
} // namespace data
namespace data::queue {
class TeamCallWaiting;
}

namespace service {

class ConnectionService;

// The client's call-centre teams against the PBX: the queue states and the user's own membership
// states of the legacy protocol (by queue display name, the team's full name), the member and
// waiting-call events of the subscribed queue (by the team's resource name), the agent requests
// that the views raise on a team (log in and out, pause), the pickup of a waiting call, and the
// team avatar.
class TeamService : public AbstractService
{
    Q_OBJECT

public:
    // The avatar is sent as a PNG of at most this edge length.
    static constexpr int MaxAvatarEdge = 512;

    explicit TeamService(QObject* parent = nullptr);
    ~TeamService() override;

    void configure() override;
    void init() override;

    void subscribeQueueStates(const QString& name, bool subscribeAgents, bool subscribeCalls);
    void updateTeam(data::TeamEntry* team);
    void updateQueueState(data::TeamEntry* team, const qv::cmd::queue::QueueState& state);

    void onSyncing();
    void onCommand(const qv::cmd::queue::QueueMemberState& state);
    void onCommand(const qv::cmd::queue::QueueState& state);
    void onMessage(const qv::proto::team::QueueCallEntryListEvent& event);
    void onMessage(const qv::proto::team::QueueMemberStatesEvent& event);

    qv::cmd::queue::QueueState queueState(const QString& queueDisplayName) const
    {
        return m_queueStates.value(queueDisplayName);
    }
    qv::cmd::queue::QueueMemberState myQueueState(const QString& queueDisplayName) const
    {
        return m_myStates.value(queueDisplayName);
    }

    // How long a pickup waits for a ringing call to end, and for the picked-up call to arrive.
    void setPickupWaits(int hangupWaitMs, int answerWaitMs)
    {
        m_hangupWaitMs = hangupWaitMs;
        m_answerWaitMs = answerWaitMs;
    }

    // Asks the PBX for the reasons an agent may give for a pause; reasons gets them, in the
    // server's order, unless the answer holds none or context is gone by then.
    void fetchPauseReasons(QObject* context, std::function<void(const QStringList& reasons)> reasons);

    // The image decoded and scaled down to MaxAvatarEdge, as PNG; empty when it is no image.
    static QByteArray normalizedAvatar(const QByteArray& bytes);

Q_SIGNALS:
    void queueStateReceived(QString queueDisplayName);
    void myQueueStateChanged(QString queueDisplayName);

private Q_SLOTS:
    void onNewTeam(QSharedPointer<data::TeamEntry> team);
    void loginAgent(QString teamName);
    void logoutAgent(QString teamName);
    void loginUser(QString teamName, QString username);
    void logoutUser(QString teamName, QString username);
    void pauseAgent(QString teamName, QString pauseReason);
    void unpauseAgent(QString teamName);
    void onDisconnected();
    void onNewWaitingCall(QSharedPointer<data::queue::TeamCallWaiting> waitingCall);
    void pickupWaitingCall(qint64 waitingPhonecallId, QString waitingNumber);

private:
    // Answers the call from that number that rings next on the selected device (within the
    // answer wait); the returned watch ends when deleted.
    QObject* answerTransferredCall(const QString& waitingNumber);

    QSharedPointer<data::RosterItem> findUser(const QString& username) const;
    QSharedPointer<data::TeamEntry> findTeam(const QString& queueDisplayName) const;
    bool mayChangeMembership(
        const QString& queueDisplayName, const QSharedPointer<data::RosterItem>& user) const;
    bool isLoggedInDynamically(const QString& teamName) const;
    void sendAvatar(const QString& teamName, const QByteArray& bytes);

    QHash<QString, qv::cmd::queue::QueueState> m_queueStates;
    QHash<QString, qv::cmd::queue::QueueMemberState> m_myStates;
    QSharedPointer<ConnectionService> m_connectionService;
    int m_hangupWaitMs = 5000;
    int m_answerWaitMs = 7000;
};

} // namespace service
