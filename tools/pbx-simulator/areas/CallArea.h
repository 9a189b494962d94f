#pragma once

#include "SimulatorArea.h"
#include "legacy.pb.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace pbxsim {

// The user's calls on the PBX, one call model per connection: every call has one channel per
// device of the user that it runs on, and the client's call control (dial, hangup, offhook, hold as
// a toggle, transfer, phone transfer, conference, DTMF, caller-id update, pickup) changes the model
// and answers with the channel events the PBX would send; a transfer to the user's own number moves
// the call to the user's other devices, and a transfer to it of a call that waits in a team's
// queue rings the user's phones with that caller. Knobs per command: the answer (success, failure with a
// message, none, or success without the events that should follow), and whether the events go out
// before or after the answer. Every event carries the call's labels.
class CallArea : public SimulatorArea
{
public:
    enum class Outcome { Success, Failure, NoReply, SuccessWithoutEvents };

    struct Channel
    {
        QString device;
        QString eventId;
        QString state; // the last event type of the channel: ringing, busy, hold, ...
    };

    struct Call
    {
        quint64 id = 0;
        bool outbound = false;
        bool internal = false;
        QString sourceName;
        QString sourceNumber;
        QString targetName;
        QString targetNumber;
        QString fromResource; // the queue's resource name for a call through a team
        qint64 sourcePhonebookId = 0; // the caller's phonebook entry, 0 for none
        qint64 targetPhonebookId = 0; // the callee's phonebook entry, 0 for none
        QStringList labels; // display names of the call's labels, sent with every event
        QList<Channel> channels;
    };

    // The calls of a device that a real SIP peer carries (the demo's softphone): a hook that returns
    // true takes the step over, and whoever set it pushes the channel events once the SIP call
    // gets there (ringOut, answerFarEnd, hangupFarEnd).
    struct DeviceHooks
    {
        // The client dialled from the device; the new call has one channel without an id yet.
        std::function<bool(int connection, const Call& call)> dial;
        // The client answers the ringing channel of the device.
        std::function<bool(int connection, const Call& call, const Channel& channel)> offhook;
        // The client hung up a call that had a channel on the device; the call is gone already.
        std::function<void(int connection, const Call& call)> hangup;
    };

    // A colleague's ringing call that the user may pick up: the pickup event's fields.
    struct PickupCall
    {
        QString eventId;
        QString sourceName;
        QString sourceNumber;
        qint64 sourcePhonebookId = 0;
        QString target; // the colleague's extension
        QStringList labels;
    };

    // Told of every channel event the model sends, with the event's type (ringing, busy, hold,
    // hangup, ...), as the event is made; it must not change the model at once.
    using CallWatch = std::function<void(int connection, const Call& call, const QString& type)>;

    struct Request
    {
        int connection = 0;
        quint64 id = 0;
        ClientMessage message;
    };

    QString name() const override { return QStringLiteral("calls"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;
    void clearRecord() override { m_requests.clear(); }

    // The signed-in user as the other side of the calls sees them.
    void setUser(const QString& name, const QString& number)
    {
        m_userName = name;
        m_userNumber = number;
    }
    // The user's devices by id, so that a command naming a device by its id finds its channels.
    void setDeviceIds(const QHash<QString, QString>& nameById) { m_nameById = nameById; }
    void setDeviceHooks(const QString& device, const DeviceHooks& hooks) { m_hooks.insert(device, hooks); }
    void setOutcome(
        ClientMessage::MsgCase command, Outcome outcome, const QString& failureMessage = QString());
    void setEventsBeforeAnswer(bool before) { m_eventsBeforeAnswer = before; }
    void addCallWatch(const CallWatch& watch) { m_watches.append(watch); }
    // The id of the next new call; later calls count on from it.
    void setNextCallId(quint64 id) { m_nextCallId = id; }
    // The far end answers every dialled call (that no device hook takes) this long after it rang;
    // 0, the default, leaves the answer to answerFarEnd().
    void setAnswerDelay(int ms) { m_answerDelayMs = ms; }
    void reset();

    // A call from outside rings on the devices; the call id.
    quint64 ringIn(int connection, const QStringList& devices, const QString& name, const QString& number,
        bool internal = false);
    // The same for a call of any form: its channels ring; the call id.
    quint64 ringIn(int connection, Call call);
    // A connected call from outside on the device, held when asked; the call id.
    quint64 connectIn(
        int connection, const QString& device, const QString& name, const QString& number, bool held);
    // An outbound call that a dial hook took rings at the far end: its channel gets the id and rings.
    void ringOut(int connection, quint64 callId, const QString& channelId);
    // The far end of an outbound call answers: the ringing channels become busy.
    void answerFarEnd(int connection, quint64 callId);
    // Someone (an agent, a routing rule) labels the call: every channel reports the new labels in
    // its current state.
    void labelCall(int connection, quint64 callId, const QStringList& labels);
    // The far end hangs up: every channel of the call ends.
    void hangupFarEnd(int connection, quint64 callId);
    // A colleague's phone rings with the call: pushes its pickup event. A pickup of the
    // colleague's extension takes that call (with its caller) and the entry goes ("gone").
    void ringPickup(int connection, const PickupCall& call);
    // Pushes one channel event of a call of the model, in its current form.
    void pushEvent(int connection, const Call& call, const Channel& channel, const QString& type);

    // The call that has a channel of that id; 0 when none.
    quint64 callIdOfChannel(int connection, const QString& channelId) const;
    QList<Call> calls(int connection) const { return m_calls.value(connection).values(); }
    Call call(int connection, quint64 id) const { return m_calls.value(connection).value(id); }
    QList<Request> requests() const { return m_requests; }
    QList<Request> requests(ClientMessage::MsgCase command) const;

    static ServerMessage channelEvent(const Call& call, const Channel& channel, const QString& type);

private:
    QList<ServerMessage> apply(const ClientMessage& message, int connection);
    // The event for the channel with the new state; the channel keeps the state.
    ServerMessage change(int connection, Call& call, Channel& channel, const QString& type);
    ServerMessage end(int connection, const Call& call, const Channel& channel);
    // A transfer to the user's own number: the user's devices that do not carry the call ring
    // with it (new channels of the same call), and the channels that carried it end; with no
    // other device the call ends.
    QList<ServerMessage> moveToOtherDevices(int connection, Call& call);
    Call* findByChannel(int connection, const QString& channel, Channel** found);
    quint64 newCall(int connection, Call call);
    QString newChannelId(const QString& device);
    QString deviceName(const std::string& nameOrId) const;
    // A call waiting in a team's queue, transferred to the user: it rings on the user's devices
    // that no SIP peer carries; no events when no queue has it.
    QList<ServerMessage> takeQueuedCall(int connection, quint64 id);
    static ServerMessage pickupEvent(const PickupCall& call, const QString& type);

    QMap<int, QMap<quint64, Call>> m_calls;
    QList<Request> m_requests;
    QHash<int, QPair<Outcome, QString>> m_outcomes;
    QHash<QString, QString> m_nameById;
    QHash<QString, DeviceHooks> m_hooks;
    QList<CallWatch> m_watches;
    QMap<int, QList<PickupCall>> m_pickups;
    int m_answerDelayMs = 0;
    bool m_eventsBeforeAnswer = false;
    QString m_userName = QStringLiteral("Alice Example");
    QString m_userNumber = QStringLiteral("101");
    quint64 m_nextCallId = 5001;
    quint64 m_nextChannel = 1;
};

} // namespace pbxsim
