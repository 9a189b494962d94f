#pragma once

#include "data/call/Phonecall.h"

#include <QAbstractListModel>
#include <QList>
#include <QTimer>

namespace data {
class SignedInUser;
}

namespace data::call {

// The list model of the user's live calls on all of the user's devices. The phone-call service adds
// the calls and moves the active one to the front; a call leaves on its own finished() signal. The
// list answers the questions that involve several calls (active, waiting, conference, transfer,
// swap) and carries out requests over several calls by emitting the calls' request signals. It
// empties at logout; the account empties it when the connection ends.
class PhonecallList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int callsCount READ callsCount NOTIFY callsCountChanged FINAL)
    Q_PROPERTY(
        data::call::PhonecallQmlProxy activeCall READ activeCallQmlProxy NOTIFY activeCallChanged FINAL)
    Q_PROPERTY(
        data::call::PhonecallQmlProxy waitingCall READ waitingCallQmlProxy NOTIFY activeCallChanged FINAL)
    Q_PROPERTY(bool allCallsOnSoftphone READ allCallsOnSoftphone NOTIFY callsCountChanged FINAL)
    Q_PROPERTY(bool isSystemCallInvolved READ isSystemCallInvolved NOTIFY callsCountChanged FINAL)
    Q_PROPERTY(bool canSwap READ canSwap NOTIFY activeCallChanged FINAL)
    Q_PROPERTY(bool allCallsOnSameDevice READ allCallsOnSameDevice NOTIFY callsCountChanged FINAL)
    Q_PROPERTY(bool isInConference READ isInConference NOTIFY callsCountChanged FINAL)
    Q_PROPERTY(bool isConferencePossible READ isConferencePossible NOTIFY callStatesChanged FINAL)
    Q_PROPERTY(bool allRinging READ allRinging NOTIFY callStatesChanged FINAL)
    Q_PROPERTY(bool hasOutboundRingingCall READ hasOutboundRingingCall NOTIFY callStatesChanged FINAL)
    Q_PROPERTY(bool hasAnyVideoInCall READ hasAnyVideoInCall NOTIFY hasAnyVideoInCallChanged FINAL)
    Q_PROPERTY(bool hasDoorbellCall READ hasDoorbellCall NOTIFY callStatesChanged FINAL)
    Q_PROPERTY(bool attendedTransferAvailable READ attendedTransferAvailable NOTIFY callStatesChanged FINAL)
    Q_PROPERTY(bool callWaitingEnabled READ callWaitingEnabled NOTIFY callWaitingEnabledChanged FINAL)
    Q_PROPERTY(QString transferCandidateNameOrNumber READ transferCandidateNameOrNumber NOTIFY
            callStatesChanged FINAL)
    Q_PROPERTY(bool muted READ muted WRITE setMuted NOTIFY mutedChanged FINAL)

public:
    enum Roles {
        PhonecallRole = Qt::UserRole,
        ConferenceStateRole,
    };

    explicit PhonecallList(data::SignedInUser* account);
    ~PhonecallList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void addNewCall(PhonecallPtr call);
    void removeById(qint64 id);
    // Moves the call to the first row; among calls of one state the first row is the active one.
    void updateActiveCall(PhonecallPtr call);
    // Marks every call as in conference while two or more are busy on one device.
    void checkConference();

    PhonecallPtr activeCall(const QString& deviceId) const;
    PhonecallQmlProxy activeCallQmlProxy() const { return PhonecallQmlProxy(activeCall(QString())); }
    // With two or more calls: the first inbound ringing call.
    PhonecallPtr waitingCall() const;
    PhonecallQmlProxy waitingCallQmlProxy() const { return PhonecallQmlProxy(waitingCall()); }

    PhonecallPtr findPhonecall(qint64 id) const;
    PhonecallPtr findPhonecall(const Phonecall::PhoneStateType& state, const QString& deviceId) const;
    PhonecallPtr findPhonecall(const QString& number) const;

    QList<PhonecallPtr> allCalls() const { return m_calls; }
    QList<PhonecallPtr> phonecallsByState(const Phonecall::PhoneStateType& state) const;
    QList<PhonecallPtr> conferenceCalls() const;
    QList<PhonecallPtr> otherCalls(const QString& id) const;

    int callsCount() const { return int(m_calls.size()); }
    int busyCallsCount() const { return int(phonecallsByState(Phonecall::Busy).size()); }
    int holdCallsCount() const { return int(phonecallsByState(Phonecall::Hold).size()); }
    int callsCountForDevice(const QString& deviceName) const;
    bool hasBusyCall() const { return hasCall(Phonecall::Busy); }
    bool hasRingingCall() const { return hasCall(Phonecall::Ringing); }
    bool hasHoldCall() const { return hasCall(Phonecall::Hold); }
    // An inbound call rings while no call is busy.
    bool hasInboundRingingCall() const;
    bool hasOutboundRingingCall() const;
    bool hasGroupCall() const;
    bool hasSystemCall() const;
    bool isSystemCallInvolved() const { return hasSystemCall(); }
    bool hasDoorbellCall() const;
    bool allRinging() const;
    bool allCallsOnSameDevice() const;
    bool allCallsOnSoftphone() const;
    bool anyCallOnSoftphone() const;
    bool isInConference() const;
    bool isConferencePossible() const;
    bool attendedTransferAvailable() const;
    bool canSwap() const;
    bool hasAnyVideoInCall() const { return m_hasAnyVideoInCall; }

    PhonecallPtr transferCandidate(qint64 id) const;
    QString transferCandidateNameOrNumber() const;

    bool muted() const { return m_muted; }
    void setMuted(bool muted);
    bool callWaitingEnabled() const { return m_callWaitingEnabled; }
    void setCallWaitingEnabled(bool enabled);

    // The conference check's delay after the last change of the calls' states or devices.
    void setConferenceCheckDelay(int ms) { m_updateTimer.setInterval(ms); }

public Q_SLOTS:
    void hangupAllCalls();
    void hangupOtherCalls(qint64 id);
    void hangupAndAcceptPhonecallById(qint64 id);
    void holdOtherCalls(qint64 id);
    void swapCalls();
    void clear();
    // Moves the active call to the target (the user's own number) by a transfer.
    void switchDevice(QString target);

Q_SIGNALS:
    void callStatesChanged();
    void dataChanged();
    void activeCallChanged();
    void callsCountChanged();
    void callWaitingEnabledChanged();
    void allCallsOnSameDeviceChanged();
    void newPhonecall(data::call::PhonecallPtr phonecall);
    void newPhonecallInitialized(data::call::PhonecallPtr phonecall);
    void doDialVoicemailBox();
    void doToggleVoicemailBoxRedirection();
    void doMute();
    void doUnmute();
    void mutedChanged(bool muteEnabled);
    void hasAnyVideoInCallChanged();
    void newConferenceCall();

private Q_SLOTS:
    void onAudioOnlyChanged();

private:
    bool hasCall(Phonecall::PhoneStateType state) const;
    void removeCall(const PhonecallPtr& call);

    QList<PhonecallPtr> m_calls;
    bool m_hasAnyVideoInCall = false;
    bool m_muted = false;
    bool m_callWaitingEnabled = false;
    bool m_conferenceWatch = false;
    QTimer m_updateTimer;
    // The rows whose conference state changed while checkConference runs (null otherwise).
    std::pair<int, int>* m_conferenceRows = nullptr;
};

} // namespace data::call
