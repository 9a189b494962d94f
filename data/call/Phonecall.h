#pragma once

#include "data/chat/MediaStream.h"
#include "data/device/DeviceQmlProxy.h"
#include "data/journal/PhonecallChain.h"
#include "data/phonebook/PhonebookEntry.h"
#include "data/roster/Contact.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <memory>

namespace data {
class LabelListModel;
}

namespace data::recording {
class RecordEvent;
}

namespace data::call {

// One device's leg of a call: the user's device and the PBX channel of the call on it.
struct DeviceChannel
{
    QString device;
    QString channel;
};

// One live call of the user on the PBX, on whichever of the user's devices carries it: the other
// party, the state, the device channels, the time connected and the recording state. The phone-call
// service fills it from the PBX's channel events and carries out its do... requests; the call
// itself never acts on them.
class Phonecall : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/label/LabelListModel.h")

public:
    enum PhoneStateType {
        Busy = 0,
        Ringing = 1,
        Hold = 2,
        Hangup = 3,
        Precall = 4,
        Postcall = 5,
    };
    Q_ENUM(PhoneStateType)

private:
    // The views read the id as a number (JavaScript's numbers are doubles, which hold every id).
    Q_PROPERTY(double id READ idAsNumber NOTIFY idInitialized FINAL)
    Q_PROPERTY(bool isTemporaryCall READ isTemporaryCall NOTIFY idInitialized FINAL)
    Q_PROPERTY(bool isFromPush READ isFromPush NOTIFY isFromPushChanged FINAL)
    Q_PROPERTY(bool outbound READ outbound NOTIFY outboundChanged FINAL)
    Q_PROPERTY(bool internal READ internal NOTIFY internalChanged FINAL)
    Q_PROPERTY(QDateTime duration READ duration NOTIFY durationChanged FINAL)
    Q_PROPERTY(QString formattedDuration READ formattedDuration NOTIFY durationChanged FINAL)
    Q_PROPERTY(QString participantNumber READ participantNumber NOTIFY callDisplayNameChanged FINAL)
    Q_PROPERTY(QString callDisplayName READ callDisplayName NOTIFY callDisplayNameChanged FINAL)
    Q_PROPERTY(QString callDisplayNameWithoutNumber READ callDisplayNameWithoutNumber NOTIFY
            callDisplayNameChanged FINAL)
    Q_PROPERTY(QString formattedNumberAndLocation READ formattedNumberAndLocation NOTIFY
            callDisplayNameChanged FINAL)
    Q_PROPERTY(PhoneStateType state READ state NOTIFY stateChanged FINAL)
    Q_PROPERTY(PhoneStateType previousState READ previousState NOTIFY stateChanged FINAL)
    Q_PROPERTY(
        data::DeviceQmlProxy preferredDevice READ preferredDeviceProxy NOTIFY preferredDeviceChanged FINAL)
    Q_PROPERTY(data::DeviceQmlProxy currentDevice READ currentDeviceProxy NOTIFY preferredDeviceChanged FINAL)
    Q_PROPERTY(data::ContactQmlProxy participant READ participantProxy NOTIFY participantChanged FINAL)
    Q_PROPERTY(QString from READ from NOTIFY fromChanged FINAL)
    Q_PROPERTY(QString fromResource READ fromResource NOTIFY fromResourceChanged FINAL)
    Q_PROPERTY(bool mySoftphone READ mySoftphone NOTIFY preferredDeviceChanged FINAL)
    Q_PROPERTY(QString teamName READ from NOTIFY fromChanged FINAL)
    Q_PROPERTY(
        QString callerAvatarId READ callerAvatarId WRITE setCallerAvatarId NOTIFY callerAvatarIdChanged FINAL)
    Q_PROPERTY(QString fromFullName READ fromFullName NOTIFY fromChanged FINAL)
    Q_PROPERTY(bool canRecord READ canRecord NOTIFY recordStateChanged FINAL)
    Q_PROPERTY(bool recorded READ recorded NOTIFY recordStateChanged FINAL)
    Q_PROPERTY(bool recording READ recording NOTIFY recordStateChanged FINAL)
    Q_PROPERTY(bool isSystemCall READ isSystemCall NOTIFY participantChanged FINAL)
    Q_PROPERTY(bool originateDial READ originateDial NOTIFY originateDialChanged FINAL)
    Q_PROPERTY(bool isGroupCall READ isGroupCall NOTIFY participantChanged FINAL)
    Q_PROPERTY(bool isInternalQueueCall READ isInternalQueueCall NOTIFY fromChanged FINAL)
    Q_PROPERTY(bool isTeamCall READ isTeamCall NOTIFY fromChanged FINAL)
    Q_PROPERTY(bool isForwarded READ isForwarded NOTIFY fromChanged FINAL)
    Q_PROPERTY(bool isHold READ isHold NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool mediaScreenAvailable READ mediaScreenAvailable NOTIFY mediaAvailableChanged FINAL)
    Q_PROPERTY(bool mediaCameraAvailable READ mediaCameraAvailable NOTIFY mediaAvailableChanged FINAL)
    Q_PROPERTY(bool audioOnly READ audioOnly NOTIFY audioOnlyChanged FINAL)
    Q_PROPERTY(bool inConference READ inConference NOTIFY inConferenceChanged FINAL)
    Q_PROPERTY(bool isDoorbellCall READ isDoorbellCall NOTIFY participantChanged FINAL)
    Q_PROPERTY(bool isPickedCall READ isPickedCall NOTIFY isPickedCallChanged FINAL)
    Q_PROPERTY(
        bool isLossRecoveryEnabled READ isLossRecoveryEnabled NOTIFY isLossRecoveryEnabledChanged FINAL)
    Q_PROPERTY(
        data::ui::MediaStream* mediaParticipant READ mediaParticipant NOTIFY mediaAvailableChanged FINAL)
    Q_PROPERTY(data::PhonebookEntryQmlProxy phonebookEntry READ phonebookEntryProxy NOTIFY
            phonebookEntryChanged FINAL)
    Q_PROPERTY(data::PhonecallChain* callChain READ callChain NOTIFY idInitialized FINAL)
    Q_PROPERTY(data::LabelListModel* labels READ labelsPtr NOTIFY labelsChanged FINAL)

public:
    explicit Phonecall(QObject* parent = nullptr);
    ~Phonecall() override;

    // The state of a PBX channel type word ("ringing", "hold", ...; any case). An empty or unknown
    // word is logged and counts as Busy.
    static PhoneStateType stateFromChannelType(const QString& channelType);

    // State.
    void setState(const PhoneStateType& state);
    void setState(const QString& channelType);
    PhoneStateType state() const;
    PhoneStateType previousState() const;
    bool isBusy() const { return state() == Busy; }
    bool isRinging() const { return state() == Ringing; }
    bool isHold() const { return state() == Hold; }

    // Identity: -1 until the PBX reported the call (a temporary call).
    void initializeId(qint64 id);
    qint64 id() const;
    double idAsNumber() const { return double(id()); }
    bool isTemporaryCall() const { return id() == -1; }
    void setPhonecallId(qint64 id);
    qint64 phonecallId() const;

    // Devices.
    void setPreferredDevice(const DevicePtr& device);
    void setCurrentDevice(const DevicePtr& device);
    DevicePtr preferredDevice() const;
    DevicePtr currentDevice() const;
    // Name of the preferred device, empty without one.
    QString deviceName() const;
    bool mySoftphone() const;

    // Channels, one per device; the last one added is the top channel.
    void addNewChannel(const QString& device, const QString& channel);
    void removeChannel(const QString& device, bool resume);
    QString channelForCurrentDevice() const;
    QString channelForPreferredDevice() const;
    QString topDeviceName() const;
    QList<DeviceChannel> channels() const;

    // Parties.
    void setParticipant(const QSharedPointer<data::Contact>& participant);
    QSharedPointer<data::Contact> participant() const;
    void setFromContact(QSharedPointer<data::Contact> contact);
    QSharedPointer<data::Contact> fromContact() const;
    void setParticipantNumber(const QString& number);
    QString participantNumber() const;
    QString formattedNumber() const;
    QString formattedNumberAndLocation() const;
    void setParticipantPhonebookId(qint64 id);
    qint64 participantPhonebookId() const;
    // The phonebook entry resolved for the other party; always announced.
    void setPhonebookEntry(const data::PhonebookEntryQmlProxy& entry);
    data::PhonebookEntryQmlProxy phonebookEntryProxy() const;
    // The call records of the call's chain; the call's id becomes the chain's record id.
    data::PhonecallChain* callChain() const;
    void setFrom(const QString& from);
    QString from() const;
    void setFromResource(const QString& fromResource);
    QString fromResource() const;
    QString fromFullName() const;
    void setCallerAvatarId(const QString& avatarId);
    QString callerAvatarId() const;
    // "Name (number)", or the name alone; "Unknown" for a call without a named party.
    QString callDisplayName(bool withNumber = true) const;
    QString callDisplayNameWithoutNumber() const { return callDisplayName(false); }

    // The labels of the call, owned by it: a new model replaces and deletes the one held before.
    // Never null.
    void setLabels(data::LabelListModel* labels);
    data::LabelListModel* labelsPtr() const;

    // Flags; each setter emits only on a change.
    bool outbound() const;
    void setOutbound(bool outbound);
    bool internal() const;
    void setInternal(bool internal);
    bool immediatelyBusy() const;
    void setImmediatelyBusy(bool immediatelyBusy);
    bool precall() const;
    void setPrecall(bool precall);
    bool originateDial() const;
    void setOriginateDial(bool originateDial);
    bool isPickedCall() const;
    void setIsPickedCall(bool picked);
    bool isFromPush() const;
    void setIsFromPush(bool fromPush);
    bool isLossRecoveryEnabled() const;
    void setIsLossRecoveryEnabled(bool enabled);
    bool inConference() const;
    void setInConference(const bool& inConference);

    // Derived kinds of call.
    bool isSystemCall() const;
    bool isGroupCall() const;
    bool isDoorbellCall() const;
    bool isTeamCall() const;
    bool isForwarded() const;
    bool isInternalQueueCall() const;

    // Time: the first connection time wins.
    void setBusySince(const QDateTime& since);
    QDateTime busySince() const;
    // Invalid while ringing; otherwise today at 00:00:00 plus the seconds connected.
    QDateTime duration() const;
    QString formattedDuration() const;

    // Ending.
    void markFinished(bool resume);
    bool isFinished() const;
    bool resume() const;
    // Inbound and ended while ringing.
    bool isMissed() const;

    // Recording.
    void addOrUpdateRecordEvent(data::recording::RecordEvent* event);
    data::recording::RecordEvent* findRecordEventById(int ruleId) const;
    QList<data::recording::RecordEvent*> recordEvents() const;
    bool canRecord() const;
    bool recording() const;
    bool recorded() const;

    // Video and screen streams of the call. A camera or screen stream seen raises its media flag;
    // the flags are worked out anew from the remaining streams when one goes.
    void addMediaStream(const data::MediaStreamPtr& stream);
    void updateFlags(const data::MediaStreamPtr& stream);
    // Removes the first stream whose media name is the given one.
    void removeMediaStream(const QString& mediaName);
    // Drops every stream without a signal.
    void clearStreams();
    QList<data::MediaStreamPtr> mediaStreams() const;
    // The first camera stream received from the other party, or null.
    data::ui::MediaStream* mediaParticipant() const;
    bool mediaScreenAvailable() const;
    bool mediaCameraAvailable() const;
    // A group room call follows the room's video; any other call is audio only until a camera or
    // a received screen joins it.
    bool audioOnly() const;

    // For the views: the preferred device; the device shown, the preferred one while it is set,
    // else the current one; the other party.
    data::DeviceQmlProxy preferredDeviceProxy() const;
    data::DeviceQmlProxy currentDeviceProxy() const;
    data::ContactQmlProxy participantProxy() const;

public Q_SLOTS:
    void doStartRecord();
    void doStopRecord();

Q_SIGNALS:
    // Requests, carried out by the phone-call service.
    void doAccept();
    void doHangup();
    void doHold();
    void doUnhold();
    void doTransfer(QString target);
    void doAttendedTransfer();
    void doConference();
    void doSendDtmf(QString dtmfDigits);
    void doTransferBoth(QString target);
    void doAcceptWithDevice(QString deviceName);

    void idInitialized();
    void isFromPushChanged();
    void preferredDeviceChanged();
    void durationChanged();
    void stateChanged();
    void outboundChanged();
    void participantChanged();
    void labelsChanged();
    void finished(bool missed, bool resume);
    void recordStateChanged();
    void fromChanged();
    void fromResourceChanged();
    void callDisplayNameChanged();
    void internalChanged();
    void mediaAvailableChanged();
    void audioOnlyChanged();
    void inConferenceChanged();
    void immediatelyBusyChanged();
    void precallChanged();
    void allVideoStreamsRemoved();
    void originateDialChanged();
    void isPickedCallChanged();
    void isLossRecoveryEnabledChanged();
    void callerAvatarIdChanged();
    void phonebookEntryChanged();

private:
    void finish(bool resume);
    void dumpChannels() const;

    struct Private;
    std::unique_ptr<Private> d;
};

using PhonecallPtr = QSharedPointer<Phonecall>;

// A call handed to the views as a value: its one property is the call (or null).
class PhonecallQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::call::Phonecall* item READ item CONSTANT FINAL)

public:
    PhonecallQmlProxy() = default;
    explicit PhonecallQmlProxy(PhonecallPtr call)
        : m_call(std::move(call))
    { }

    Phonecall* item() const { return m_call.data(); }
    PhonecallPtr call() const { return m_call; }

    friend bool operator==(const PhonecallQmlProxy& a, const PhonecallQmlProxy& b)
    {
        return a.m_call == b.m_call;
    }

private:
    PhonecallPtr m_call;
};

} // namespace data::call

Q_DECLARE_METATYPE(data::call::PhonecallQmlProxy)
