#pragma once

#include "data/connection/Failed.h"
#include "message.pb.h"
#include "service/store/registry/AbstractService.h"

#include <QPointer>
#include <QSharedPointer>
#include <QTimer>

#include <memory>
#include <optional>

class QState;
class QStateMachine;

namespace service {

class ConnectionService;
class LeaveTemporaryFailureStateTransition;
class ToastService;

// Decides at every moment what the one connection to the PBX does: connect, shake hands,
// synchronise, rest in FastForward, sleep, or fail: temporarily (reconnect after 15 to 25 s or
// the server's Retry-After), permanently (wait for the user) or as a short loss during calls
// (reconnect within about a second). Every state writes the account's connection state; the
// machine itself sends one message, the session request of the handshake.
//
// States: Initial, Connecting, HandShake, Syncing, FastForward, Sleep, and Failure with its
// children FailureDecision, FailureTemporary, FailurePermanent and Loss. Its transitions are
// driven by its own signals, to which the transport, the identity and event services, the
// platform's sleep and wake-up and the login views are wired in init().
class TransportStateMachine : public AbstractService
{
    Q_OBJECT

public:
    TransportStateMachine();
    ~TransportStateMachine() override;

    void init() override;

    // The state's name ("Initial", "Connecting", "FailureTemporary", ...), for logs and tests.
    QString currentStateName() const;
    // The server's wait, when one lasts.
    QDateTime blockedUntil() const;
    std::optional<data::transportstates::Failed> lastFailure() const { return m_lastFailure; }
    quint32 lossRounds() const { return m_lossRounds; }

Q_SIGNALS:
    void enterFailureState();
    void enterFailureTemporaryState();
    void enterFailurePermanentState();
    void enterConnectingState();
    void enterHandShakeState();
    void enterSyncingState();
    void enterFastForwardState();
    void enterSleepState();
    void enterWakeupState();
    void enterLossState();
    void scheduleImmediateUpdateCheck();
    // A state was entered (its name as currentStateName gives it).
    void stateEntered(const QString& name);

public Q_SLOTS:
    void onFailure(const data::transportstates::Failed& failed);

private Q_SLOTS:
    void onInitialStateEntered();
    void onConnectingStateEntered();
    void onHandShakeStateEntered();
    void onSyncingStateEntered();
    void onFailureStateEntered();
    void onFailureStateExited();
    void onFailureTemporaryStateEntered();
    void onFailurePermanentStateEntered();
    void onSleepStateEntered();
    void onLossStateEntered();

private:
    void startWhenReady();
    void buildMachine();
    QState* addState(QState* parent, const QString& name);
    void setConnectionState(int state);
    void showConnectionErrorToast(const QString& text);
    void onServerMessage(const QString& id, const qv::proto::message::ServerMessage& msg);
    void onStageTimeout();

    QSharedPointer<ToastService> m_toastService;
    QSharedPointer<ConnectionService> m_connectionService;
    QPointer<QStateMachine> m_machine;
    QPointer<LeaveTemporaryFailureStateTransition> m_leaveTemporaryTransition;
    QPointer<LeaveTemporaryFailureStateTransition> m_leaveLossTransition;
    QTimer m_offlineTimer;
    QTimer m_reconnectTimer;
    // The handshake and the synchronisation must be answered in time.
    QTimer m_stageTimer;
    quint32 m_lossRounds = 0;
    std::optional<data::transportstates::Failed> m_lastFailure;
    QString m_sessionRequestId;
    QString m_stateName;
};

} // namespace service
