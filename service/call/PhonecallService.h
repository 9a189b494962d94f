#pragma once

#include "data/call/Phonecall.h"
#include "service/store/registry/AbstractService.h"

#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QString>

namespace qv::cmd::base {
class ChannelEvent;
class Dial;
} // namespace qv::cmd::base
namespace data {
class OutboundRule;
class PhonebookEntry;
class PhonecallChain;
class Contact;
class Device;
class RosterItem;
class RosterUser;
} // namespace data
namespace data::call {
class PhonecallList;
}

namespace service {

class ConnectionService;
class ToastService;

// Keeps the account's call list in step with the PBX's channel events and carries out the call
// control that the calls request: dialling, answering, hanging up, hold, transfers, conference,
// DTMF and the caller-id update, one legacy command per request. The outcome of a request shows
// only in the channel events that follow.
class PhonecallService : public AbstractService
{
    Q_OBJECT

public:
    using PhonecallPtr = data::call::PhonecallPtr;

    explicit PhonecallService(QObject* parent = nullptr);
    ~PhonecallService() override;

    void init() override;
    void stop() override;

    // The intake of one channel event.
    void onCommand(const qv::cmd::base::ChannelEvent& event);
    void createPhonecall(const qv::cmd::base::ChannelEvent& event);
    void initializeCall(PhonecallPtr call, const qv::cmd::base::ChannelEvent& event);
    void updatePhonecallFromChannelEvent(PhonecallPtr call, const qv::cmd::base::ChannelEvent& event);
    void updatePhonecallPreferredDevice(const QString& deviceName, PhonecallPtr call);
    void updatePhonecallCurrentDevice(PhonecallPtr call);
    PhonecallPtr findCallByChannelId(const QString& channelId) const;
    // Wires the call's requests to this service and lists it.
    void addCallToList(PhonecallPtr call);

    // A temporary call (id -1) with its 30-second set-up time-out; not listed.
    PhonecallPtr createTemporaryPhonecall(const QString& number, const QString& deviceName, bool internal,
        QSharedPointer<data::Contact> contact, bool outbound, bool isFromPush);

    void sendCallerIdUpdate(PhonecallPtr call, const QString& name);

    // The wait of fetchVCardAndDial for the user's phone number; tests shorten it.
    void setPhoneNumberWait(int ms) { m_phoneNumberWaitMs = ms; }
    // The time a temporary call waits for the PBX, and the wait for a hangup event after a
    // confirmed hang-up; tests shorten them.
    void setSetupTimeout(int ms) { m_setupTimeoutMs = ms; }
    void setHangupCleanupDelay(int ms) { m_hangupCleanupMs = ms; }

public Q_SLOTS:
    // Places an outbound call to the number from the named device (empty: the selected device).
    void dial(QString number, QString deviceName = QString(), QString forceSetPrefix = QString());
    // The same for a dial request that names the other party (a phonebook entry): the first
    // outbound call that the PBX reports shows that party, unless the dial is refused or fails.
    void dialWithParticipant(QString number, QString deviceName, QString forceSetPrefix,
        QSharedPointer<data::Contact> participant);
    void dialViaSettings(QString viaSettings, QString name = QString());
    void onSendDial(QSharedPointer<qv::cmd::base::Dial> dial, data::call::PhonecallPtr temporaryCall);

    void acceptCall(data::call::Phonecall* phonecall);
    void hangupCall(data::call::Phonecall* phonecall);
    void holdCall(data::call::Phonecall* phonecall);
    void unholdCall(data::call::Phonecall* phonecall);
    void transferCall(data::call::Phonecall* phonecall, QString target);
    void attendedTransferCall(data::call::Phonecall* phonecall);
    void transferBoth(data::call::Phonecall* phonecall, QString target);
    void createConference(data::call::Phonecall* phonecall);
    void sendDtmf(data::call::Phonecall* phonecall, QString dtmfDigits);

    // Dials a roster user as soon as the roster knows the user's phone number (at most 5 s).
    void fetchVCardAndDial(QString userBareJid);
    // The call's other party gets a fresh initials avatar.
    void updateAvatarOfPhonecall(data::call::PhonecallPtr call);
    // The phonebook entry made or found for the call's other party.
    void updatePhonebookEntryOfPhonecall(
        data::call::PhonecallPtr call, QSharedPointer<data::PhonebookEntry> entry);
    // Asks the PBX for the call records of the chain and fills the chain with the answer; a chain
    // without id asks nothing, a failed request leaves the chain as it was.
    void fetchChain(data::PhonecallChain* phonecallChain);

    // A stream of a call's video ("phonecalls/phonecall-<id>...") joins or leaves every listed call
    // with that id; only a stream that this client publishes joins, any one leaves.
    void onStreamAdded(data::MediaStreamPtr stream);
    void onStreamRemoved(data::MediaStreamPtr stream);

    // Removes and restores onSendDial as the receiver of doSendDial.
    void disableDefaultDialer();
    void enableDefaultDialer();

Q_SIGNALS:
    // For the softphone engine (above this service), which plays the tone and resumes the call.
    void busyToneWanted();
    // The softphone's call on channel lost its connection and is to be taken up again.
    void resumeCallWanted(const QString& channel, qint64 phonecallId);
    void doSendDial(QSharedPointer<qv::cmd::base::Dial> dial, data::call::PhonecallPtr temporaryCall);
    void conferenceChanged(data::call::PhonecallPtr call, data::call::PhonecallPtr callToGroupWith);
    void conferenceClosed();
    void willSendOffhook();
    void establishCallFailed(bool outbound);
    void tempCallCreated();

private Q_SLOTS:
    // The roster entry's dial request leads to the dial of its kind.
    void onDialRequested(QSharedPointer<data::RosterItem> item);

private:
    // The event's labels on the call.
    void updateLabels(data::call::Phonecall& call, const qv::cmd::base::ChannelEvent& event);
    void dialRosterUser(const QSharedPointer<data::RosterUser>& user);
    // The dial requests of the selected device lead to dial().
    void onSelectedDeviceChanged();
    // Ends a temporary call that will not come: busy tone and establishCallFailed.
    void giveUpCall(const PhonecallPtr& call);
    void onDialFailed(const QString& reason, const QWeakPointer<data::call::Phonecall>& ownCall);
    // The rule of the active outbound route; null without a route service or a matching rule.
    QSharedPointer<data::OutboundRule> activeOutboundRule(bool logMissing) const;
    QString deviceIdentifier(const data::call::Phonecall* call) const;
    bool dialRefused(const QString& number);
    // The listed calls that a call media name belongs to; none for another kind of name.
    QList<PhonecallPtr> callsOfStream(const QString& mediaName) const;

    QSharedPointer<ConnectionService> m_connectionService;
    QSharedPointer<ToastService> m_toastService;
    data::call::PhonecallList* m_calls = nullptr;
    QSharedPointer<data::Contact> m_pendingDialParticipant;
    QSet<qint64> m_holdInProgress;
    QPointer<data::Device> m_dialingDevice;
    int m_setupTimeoutMs = 30000;
    int m_phoneNumberWaitMs = 5000;
    int m_hangupCleanupMs = 2500;
};

} // namespace service
