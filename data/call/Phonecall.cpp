/*
 * Holds everything known about one phone call: its state, devices and channels, the other party,
 * record events and media streams. Setters store into a private struct and emit signals, while
 * getters derive display values such as name, duration and missed status from it on request.
 * Removing the last channel finishes the call, and the destructor reports the end if nothing has
 * done so before. Media streams feed the audio-only and availability flags, except that a group
 * participant decides for itself whether there is video.
 */
#include "data/call/Phonecall.h"

#include "data/chat/Group.h"
#include "data/label/LabelListModel.h"
#include "data/recording/RecordEvent.h"
#include "data/roster/Doorbell.h"
#include "util/phone/NumberInfo.h"

#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <utility>

Q_LOGGING_CATEGORY(lcPhonecall, "data.Phonecall")

namespace data::call {

namespace {

const QString teamResourcePrefix = QStringLiteral("queues/queue-");
// Shorter than a second, so that a seconds display refreshed on each tick does not regularly skip
// a value when the timer fires a little late.
constexpr int durationTickMs = 887;

using data::ui::MediaStream;

// The streams that make a call more than a voice call. A screen that this client shares does
// not, until a stream goes and the remaining ones are looked at again.
bool showsVideo(const MediaStream& stream)
{
    return stream.type() == MediaStream::PublishCamera || stream.type() == MediaStream::SubscribeCamera
        || stream.type() == MediaStream::SubscribeScreen;
}

// Wider than showsVideo() by the screen this client shares; removeMediaStream() uses it when it
// judges the remaining streams.
bool carriesPicture(const MediaStream& stream)
{
    return showsVideo(stream) || stream.type() == MediaStream::PublishScreen;
}

QString nameOf(const DevicePtr& device)
{
    return device ? device->name() : QStringLiteral("(null)");
}

} // namespace

struct Phonecall::Private
{
    // -1 means not assigned yet; initializeId() relies on it to accept an id only once.
    qint64 id = -1;
    bool inConference = false;
    DevicePtr preferredDevice;
    DevicePtr currentDevice;
    PhoneStateType state = Hangup;
    PhoneStateType previousState = Hangup;
    QSharedPointer<data::Contact> participant;
    QSharedPointer<data::Contact> fromContact;
    // Invalid until the first valid time arrives through setBusySince(); duration() then counts
    // from it.
    QDateTime busySince;
    bool outbound = false;
    bool internal = false;
    QString callerAvatarId;
    QString participantNumber;
    util::NumberInfo numberInfo;
    QString from;
    QString fromResource;
    qint64 phonecallId = 0;
    qint64 participantPhonebookId = 0;
    bool finished = false;
    bool resume = false;
    // The call's own verdict from its streams. Read it through audioOnly(), which lets a group
    // participant override it.
    bool audioOnly = true;
    bool immediatelyBusy = false;
    bool precall = false;
    bool isFromPush = false;
    bool originateDial = false;
    bool isPickedCall = false;
    bool isLossRecoveryEnabled = false;
    // At most one entry per device, in the order added. The last entry counts as the current one.
    QList<DeviceChannel> channels;
    QTimer durationTimer;
    // Keyed by rule id. The pointers are not owned here, so an event has to outlive its use
    // through this call.
    QMap<int, data::recording::RecordEvent*> recordEvents;
    // In the order added; each stream once.
    QList<data::MediaStreamPtr> mediaStreams;
    bool mediaScreenAvailable = false;
    bool mediaCameraAvailable = false;
    data::PhonebookEntryQmlProxy phonebookEntry;
    data::PhonecallChain* callChain = nullptr;
    data::LabelListModel* labels = nullptr;
};

Phonecall::Phonecall(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    qCDebug(lcPhonecall) << "new Phonecall" << this;
    // The timer runs for the object's whole life, whatever the state, and only tells listeners to
    // read duration() again. The chain and the label model are children of the call and go with
    // it.
    d->durationTimer.setInterval(durationTickMs);
    connect(&d->durationTimer, &QTimer::timeout, this, &Phonecall::durationChanged);
    d->durationTimer.start();
    d->callChain = new data::PhonecallChain(this);
    d->labels = new data::LabelListModel(this);
}

Phonecall::~Phonecall()
{
    qCDebug(lcPhonecall) << "~Phonecall" << this;
    // Listeners get exactly this one last signal if finish() never ran. The private data still
    // exists at this point, so isMissed() can be evaluated: an incoming call destroyed while
    // Ringing reports finished(true, false).
    if (!d->finished) {
        d->finished = true;
        Q_EMIT finished(isMissed(), false);
    }
}

// Maps a channel word to a state, first as given and then in lower case: "HOLD" misses the first
// lookup and is found as "hold". Empty and unknown words are logged and count as Busy, so the
// caller gets a usable state in each case.
Phonecall::PhoneStateType Phonecall::stateFromChannelType(const QString& channelType)
{
    if (channelType.isEmpty()) {
        qCCritical(lcPhonecall) << "The given channelType must not be empty!";
        return Busy;
    }
    static const QMap<QString, PhoneStateType> states {
        { QStringLiteral("ringing"), Ringing },
        { QStringLiteral("hold"), Hold },
        { QStringLiteral("hangup"), Hangup },
        { QStringLiteral("precall"), Precall },
        { QStringLiteral("postcall"), Postcall },
        { QStringLiteral("busy"), Busy },
        { QStringLiteral("unhold"), Busy },
    };
    // The PBX sends the words in lower case: found without a lowered copy.
    auto found = states.constFind(channelType);
    if (found == states.constEnd())
        found = states.constFind(channelType.toLower());
    if (found != states.constEnd())
        return found.value();
    qCCritical(lcPhonecall).noquote() << QStringLiteral("Unknown channelType %1.").arg(channelType);
    return Busy;
}

void Phonecall::setState(const PhoneStateType& state)
{
    if (d->state == state)
        return;
    // Both values are in place before the signal, so a slot can compare them. Going Ringing, Busy,
    // Hold leaves Busy as the previous state; a repeated Hold returns early and does not overwrite
    // it with Hold.
    d->previousState = d->state;
    d->state = state;
    Q_EMIT stateChanged();
}

void Phonecall::setLabels(data::LabelListModel* labels)
{
    // The call takes ownership of the new model and deletes the old one, so passing the current
    // model again has to stop here, or it would be deleted while in use.
    if (!labels || labels == d->labels)
        return;
    // The views move to the new model before the old one goes.
    data::LabelListModel* old = std::exchange(d->labels, labels);
    labels->setParent(this);
    Q_EMIT labelsChanged();
    delete old;
}

data::LabelListModel* Phonecall::labelsPtr() const
{
    return d->labels;
}

void Phonecall::setState(const QString& channelType)
{
    setState(stateFromChannelType(channelType));
}

Phonecall::PhoneStateType Phonecall::state() const
{
    return d->state;
}

Phonecall::PhoneStateType Phonecall::previousState() const
{
    return d->previousState;
}

void Phonecall::initializeId(qint64 id)
{
    // The id can be set once: -1 is no id, and any later id is ignored. The chain receives it
    // before the signal, so slots find both in step.
    if (id == -1 || d->id != -1)
        return;
    d->id = id;
    d->callChain->setRecordId(id);
    Q_EMIT idInitialized();
}

qint64 Phonecall::id() const
{
    return d->id;
}

void Phonecall::setPhonecallId(qint64 id)
{
    d->phonecallId = id;
}

qint64 Phonecall::phonecallId() const
{
    return d->phonecallId;
}

void Phonecall::setPreferredDevice(const DevicePtr& device)
{
    if (d->preferredDevice == device)
        return;
    d->preferredDevice = device;
    Q_EMIT preferredDeviceChanged();
}

void Phonecall::setCurrentDevice(const DevicePtr& device)
{
    if (d->currentDevice == device)
        return;
    d->currentDevice = device;
    Q_EMIT preferredDeviceChanged();
}

DevicePtr Phonecall::preferredDevice() const
{
    return d->preferredDevice;
}

DevicePtr Phonecall::currentDevice() const
{
    return d->currentDevice;
}

QString Phonecall::deviceName() const
{
    return d->preferredDevice ? d->preferredDevice->name() : QString();
}

bool Phonecall::mySoftphone() const
{
    return d->preferredDevice && d->preferredDevice->isIntegratedSoftphone();
}

// The first channel of a device wins. Adding the same device with another channel neither replaces
// the stored channel nor moves the entry to the end, so the current channel stays as it was.
void Phonecall::addNewChannel(const QString& device, const QString& channel)
{
    for (const DeviceChannel& existing : std::as_const(d->channels)) {
        if (existing.device == device) {
            qCDebug(lcPhonecall) << "Channel for device already exists: " << device;
            return;
        }
    }
    d->channels.append({ device, channel });
    dumpChannels();
}

// Drops the device's entry and, when no channel is left, finishes the call with the given resume
// flag. A device without an entry changes nothing while other channels remain.
void Phonecall::removeChannel(const QString& device, bool resume)
{
    d->channels.removeIf([&device](const DeviceChannel& channel) { return channel.device == device; });
    // Only a call that goes on elsewhere gives up its preferred device; currentDeviceProxy() then
    // falls back to the current device. When the last channel goes, the preferred device is kept
    // and can still be read by slots of finished().
    if (!d->channels.isEmpty() && d->preferredDevice && d->preferredDevice->name() == device) {
        d->preferredDevice.reset();
        Q_EMIT preferredDeviceChanged();
    }
    if (d->channels.isEmpty())
        finish(resume);
    dumpChannels();
}

QString Phonecall::channelForCurrentDevice() const
{
    if (d->channels.isEmpty()) {
        qCDebug(lcPhonecall) << "Current call has no channels, can't return channel name";
        return {};
    }
    dumpChannels();
    // The channel added last is taken as the current one; the device stored by setCurrentDevice()
    // is not consulted.
    return d->channels.last().channel;
}

QString Phonecall::channelForPreferredDevice() const
{
    dumpChannels();
    if (!d->preferredDevice) {
        qCInfo(lcPhonecall) << "Preferred device is not set, can't return corresponding channel";
        return {};
    }
    for (const DeviceChannel& channel : std::as_const(d->channels)) {
        // Devices and channels are matched by the exact device name, since a channel entry stores
        // only strings.
        if (channel.device == d->preferredDevice->name())
            return channel.channel;
    }
    qCInfo(lcPhonecall) << "Channel for device" << d->preferredDevice->name() << "could not be found";
    return {};
}

QString Phonecall::topDeviceName() const
{
    dumpChannels();
    if (d->channels.isEmpty()) {
        qCDebug(lcPhonecall) << "Current call has no channels, can't return device name";
        return {};
    }
    return d->channels.last().device;
}

QList<DeviceChannel> Phonecall::channels() const
{
    return d->channels;
}

void Phonecall::dumpChannels() const
{
    // Several getters call this, so the loop and the name lookups are skipped unless debug output
    // is on.
    if (!lcPhonecall().isDebugEnabled())
        return;
    qCDebug(lcPhonecall) << "--- Current Devices and Channels for call" << d->id;
    qCDebug(lcPhonecall).noquote() << "Curr dev:" << nameOf(d->currentDevice);
    qCDebug(lcPhonecall).noquote() << "Pref dev:" << nameOf(d->preferredDevice);
    for (const DeviceChannel& channel : std::as_const(d->channels))
        qCDebug(lcPhonecall).noquote().nospace()
            << "DeviceChannel(" << channel.device << ";" << channel.channel << ")";
    qCDebug(lcPhonecall) << "--- --- ---";
}

void Phonecall::setParticipant(const QSharedPointer<data::Contact>& participant)
{
    if (d->participant == participant)
        return;
    // The old participant has to be disconnected before the pointer is replaced; otherwise its
    // later name or video changes would still be reported as changes of this call. For a group
    // this drops all its connections to the call at once.
    if (auto* group = qobject_cast<data::Group*>(d->participant.data()))
        disconnect(group, nullptr, this, nullptr);
    if (d->participant)
        disconnect(
            d->participant.data(), &data::Contact::fullNameChanged, this, &Phonecall::callDisplayNameChanged);
    d->participant = participant;
    if (participant)
        connect(
            participant.data(), &data::Contact::fullNameChanged, this, &Phonecall::callDisplayNameChanged);
    // audioOnly() asks the group directly, so the group's own change signal has to be passed on as
    // a change of the call.
    if (auto* group = qobject_cast<data::Group*>(participant.data()))
        connect(group, &data::Group::containsVideoChanged, this, &Phonecall::audioOnlyChanged);
    // The display name and the audio-only answer both derive from the participant, so a new one
    // announces all three.
    Q_EMIT participantChanged();
    Q_EMIT callDisplayNameChanged();
    Q_EMIT audioOnlyChanged();
}

QSharedPointer<data::Contact> Phonecall::participant() const
{
    return d->participant;
}

void Phonecall::setFromContact(QSharedPointer<data::Contact> contact)
{
    d->fromContact = std::move(contact);
    Q_EMIT fromChanged();
}

QSharedPointer<data::Contact> Phonecall::fromContact() const
{
    return d->fromContact;
}

void Phonecall::setParticipantNumber(const QString& number)
{
    if (d->participantNumber == number)
        return;
    d->participantNumber = number;
    // Parsed once here and kept, so the formatted getters and callDisplayName() stay in step with
    // the raw number. This is the one place that writes either.
    d->numberInfo = util::formatNumber(number);
    Q_EMIT callDisplayNameChanged();
}

QString Phonecall::participantNumber() const
{
    return d->participantNumber;
}

QString Phonecall::formattedNumber() const
{
    return d->numberInfo.formatted;
}

QString Phonecall::formattedNumberAndLocation() const
{
    return d->numberInfo.displayFormatted();
}

void Phonecall::setPhonebookEntry(const data::PhonebookEntryQmlProxy& entry)
{
    d->phonebookEntry = entry;
    Q_EMIT phonebookEntryChanged();
}

data::PhonebookEntryQmlProxy Phonecall::phonebookEntryProxy() const
{
    return d->phonebookEntry;
}

data::PhonecallChain* Phonecall::callChain() const
{
    return d->callChain;
}

void Phonecall::setParticipantPhonebookId(qint64 id)
{
    d->participantPhonebookId = id;
}

qint64 Phonecall::participantPhonebookId() const
{
    return d->participantPhonebookId;
}

void Phonecall::setFrom(const QString& from)
{
    d->from = from;
    Q_EMIT fromChanged();
    Q_EMIT callDisplayNameChanged();
}

QString Phonecall::from() const
{
    return d->from;
}

void Phonecall::setFromResource(const QString& fromResource)
{
    d->fromResource = fromResource;
    Q_EMIT fromResourceChanged();
    Q_EMIT callDisplayNameChanged();
}

QString Phonecall::fromResource() const
{
    return d->fromResource;
}

QString Phonecall::fromFullName() const
{
    // A name is given only for a forwarded call whose contact is known. With a resource such as
    // "queues/queue-7" the result is empty even if a contact is set.
    if (d->fromResource.isEmpty() || isTeamCall() || !d->fromContact)
        return {};
    return d->fromContact->fullName();
}

void Phonecall::setCallerAvatarId(const QString& avatarId)
{
    if (d->callerAvatarId != avatarId)
        d->callerAvatarId = avatarId;
    Q_EMIT callerAvatarIdChanged();
}

QString Phonecall::callerAvatarId() const
{
    return d->callerAvatarId;
}

QString Phonecall::callDisplayName(bool withNumber) const
{
    QString name = d->participant ? d->participant->fullName() : QString();
    if (name.isEmpty())
        name = QObject::tr("Unknown");
    if (!withNumber)
        return name;
    // Both values go in with a single arg() call, so a "%2" inside a name stays plain text and is
    // not replaced by the number.
    return QStringLiteral("%1 (%2)").arg(name, d->numberInfo.displayFormatted());
}

// Generates a getter and a setter for one bool of the private struct. The setter stores the value
// before it signals and stays silent when nothing changes, so slots may set the same value again
// without a loop.
#define QV_PHONECALL_FLAG(getter, setter, field, signal)                                                     \
    bool Phonecall::getter() const                                                                           \
    {                                                                                                        \
        return d->field;                                                                                     \
    }                                                                                                        \
    void Phonecall::setter(bool value)                                                                       \
    {                                                                                                        \
        if (d->field == value)                                                                               \
            return;                                                                                          \
        d->field = value;                                                                                    \
        Q_EMIT signal();                                                                                     \
    }

QV_PHONECALL_FLAG(outbound, setOutbound, outbound, outboundChanged)
QV_PHONECALL_FLAG(internal, setInternal, internal, internalChanged)
QV_PHONECALL_FLAG(immediatelyBusy, setImmediatelyBusy, immediatelyBusy, immediatelyBusyChanged)
QV_PHONECALL_FLAG(precall, setPrecall, precall, precallChanged)
QV_PHONECALL_FLAG(originateDial, setOriginateDial, originateDial, originateDialChanged)
QV_PHONECALL_FLAG(isPickedCall, setIsPickedCall, isPickedCall, isPickedCallChanged)
QV_PHONECALL_FLAG(isFromPush, setIsFromPush, isFromPush, isFromPushChanged)
QV_PHONECALL_FLAG(
    isLossRecoveryEnabled, setIsLossRecoveryEnabled, isLossRecoveryEnabled, isLossRecoveryEnabledChanged)

#undef QV_PHONECALL_FLAG

bool Phonecall::inConference() const
{
    return d->inConference;
}

void Phonecall::setInConference(const bool& inConference)
{
    if (d->inConference == inConference)
        return;
    d->inConference = inConference;
    Q_EMIT inConferenceChanged();
}

bool Phonecall::isSystemCall() const
{
    return d->participant && d->participant->fullName() == QLatin1String("System call");
}

bool Phonecall::isGroupCall() const
{
    // The cast of a null participant gives null, so a call without a participant is no group call;
    // the doorbell check works the same way.
    return qobject_cast<data::Group*>(d->participant.data()) != nullptr;
}

bool Phonecall::isDoorbellCall() const
{
    return qobject_cast<data::Doorbell*>(d->participant.data()) != nullptr;
}

bool Phonecall::isTeamCall() const
{
    // Only the start is compared, and case matters: "queues/queue-12" is a team call, "queues/12"
    // is not. isForwarded() treats any other non-empty resource as forwarding.
    return d->fromResource.startsWith(teamResourcePrefix);
}

bool Phonecall::isForwarded() const
{
    return !d->fromResource.isEmpty() && !isTeamCall();
}

bool Phonecall::isInternalQueueCall() const
{
    return d->outbound && !d->from.isEmpty() && d->internal;
}

void Phonecall::setBusySince(const QDateTime& since)
{
    // The first valid time stays, so returning from hold does not restart the duration. An invalid
    // time leaves the field open for a later one.
    if (!d->busySince.isValid())
        d->busySince = since;
}

QDateTime Phonecall::busySince() const
{
    return d->busySince;
}

// Returns the elapsed time as a clock time on today's date, for formatting as hh:mm:ss: 3725
// seconds become 01:02:05. An invalid result means Ringing and nothing else; in other states a
// call without a busy time gives 00:00:00.
QDateTime Phonecall::duration() const
{
    if (d->state == Ringing)
        return {};
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 seconds = d->busySince.isValid() ? d->busySince.secsTo(now) : 0;
    // The remainder keeps the value within one day, so the display starts again after 24 hours:
    // 90061 seconds leave 3661 and show as 01:01:01.
    return QDateTime(now.date(), QTime(0, 0).addSecs(int(seconds % 86400)));
}

QString Phonecall::formattedDuration() const
{
    const QDateTime value = duration();
    return value.isValid() ? value.toString(QStringLiteral("hh:mm:ss")) : QString();
}

void Phonecall::finish(bool resume)
{
    // The fields are set before the signal, so slots can ask isFinished() and resume(), and the
    // destructor will not report the end a second time. The method itself has no such guard: each
    // call emits again.
    d->finished = true;
    d->resume = resume;
    Q_EMIT finished(isMissed(), resume);
}

void Phonecall::markFinished(bool resume)
{
    finish(resume);
}

bool Phonecall::isFinished() const
{
    return d->finished;
}

bool Phonecall::resume() const
{
    return d->resume;
}

bool Phonecall::isMissed() const
{
    // duration() is invalid only while Ringing, so an incoming call counts as missed only if it is
    // still in that state when asked. Setting Hangup before finish() makes the same call count as
    // not missed.
    return !d->outbound && !duration().isValid();
}

void Phonecall::addOrUpdateRecordEvent(data::recording::RecordEvent* event)
{
    if (event)
        d->recordEvents.insert(event->ruleId(), event);
}

data::recording::RecordEvent* Phonecall::findRecordEventById(int ruleId) const
{
    return d->recordEvents.value(ruleId, nullptr);
}

QList<data::recording::RecordEvent*> Phonecall::recordEvents() const
{
    return d->recordEvents.values();
}

// True if the user may control at least one recording. An event with Auto permission does not
// count here, though it does for recorded().
bool Phonecall::canRecord() const
{
    for (const auto* event : std::as_const(d->recordEvents)) {
        if (event->eventPermission() == data::recording::RecordEvent::Allow)
            return true;
    }
    return false;
}

bool Phonecall::recording() const
{
    for (const auto* event : std::as_const(d->recordEvents)) {
        // One event has to meet both conditions; a started event and a different allowed one do
        // not add up.
        if (event->eventState() == data::recording::RecordEvent::Started
            && event->eventPermission() == data::recording::RecordEvent::Allow)
            return true;
    }
    return false;
}

// Broader than recording(): it also covers recordings the user cannot control and those on the
// participant's side. A single Auto event that has not started gives true here, but false from
// recording() and canRecord().
bool Phonecall::recorded() const
{
    for (const auto* event : std::as_const(d->recordEvents)) {
        if (event->eventState() == data::recording::RecordEvent::Started
            || event->eventPermission() == data::recording::RecordEvent::Auto
            || event->participantState() == data::recording::RecordEvent::Started)
            return true;
    }
    return false;
}

void Phonecall::doStartRecord()
{
    for (auto* event : std::as_const(d->recordEvents)) {
        if (event->eventPermission() == data::recording::RecordEvent::Allow)
            Q_EMIT event->doStart();
    }
}

void Phonecall::doStopRecord()
{
    for (auto* event : std::as_const(d->recordEvents)) {
        if (event->eventPermission() == data::recording::RecordEvent::Allow)
            Q_EMIT event->doStop();
    }
}

void Phonecall::addMediaStream(const data::MediaStreamPtr& stream)
{
    if (!stream)
        return;
    if (showsVideo(*stream) && d->audioOnly) {
        d->audioOnly = false;
        Q_EMIT audioOnlyChanged();
    }
    // A known stream may be added again to refresh the flags, but it must be neither listed nor
    // connected twice, or each of its changes would be reported twice.
    const bool known = d->mediaStreams.contains(stream);
    if (!known)
        d->mediaStreams.append(stream);
    updateFlags(stream);
    if (known)
        return;
    // The connection belongs to the stream, so a strong pointer captured in the slot would keep
    // the stream alive through itself.
    const QWeakPointer<MediaStream> weak = stream;
    connect(stream.data(), &MediaStream::streamChanged, this, [this, weak] {
        const data::MediaStreamPtr changed = weak.toStrongRef();
        // The type is read again on each change, so a stream that begins to show video after it
        // was added still ends the audio-only status.
        if (changed && showsVideo(*changed) && d->audioOnly) {
            d->audioOnly = false;
            Q_EMIT audioOnlyChanged();
        }
        Q_EMIT mediaAvailableChanged();
    });
}

// Only raises flags, never lowers them; removeMediaStream() clears both first and then rebuilds
// them from the remaining streams. The signal goes out even if no flag changed.
void Phonecall::updateFlags(const data::MediaStreamPtr& stream)
{
    if (stream) {
        switch (stream->type()) {
        case MediaStream::PublishCamera:
        case MediaStream::SubscribeCamera:
            d->mediaCameraAvailable = true;
            break;
        case MediaStream::PublishScreen:
        case MediaStream::SubscribeScreen:
            d->mediaScreenAvailable = true;
            break;
        default:
            break;
        }
    }
    Q_EMIT mediaAvailableChanged();
}

void Phonecall::removeMediaStream(const QString& mediaName)
{
    const auto found = std::find_if(d->mediaStreams.begin(), d->mediaStreams.end(),
        [&mediaName](const data::MediaStreamPtr& stream) { return stream->anyMediaName() == mediaName; });
    if (found != d->mediaStreams.end()) {
        // Erasing destroys the list's reference and the iterator, so this copy keeps the stream
        // alive for the disconnect below.
        const data::MediaStreamPtr removed = *found;
        d->mediaStreams.erase(found);
        // A stream that has left the call no longer speaks for it.
        disconnect(removed.data(), &MediaStream::streamChanged, this, nullptr);
        d->mediaCameraAvailable = false;
        d->mediaScreenAvailable = false;
        bool audioOnly = true;
        for (const data::MediaStreamPtr& remaining : std::as_const(d->mediaStreams)) {
            updateFlags(remaining);
            // Here the shared screen counts. Take a call with an audio stream and a PublishScreen
            // stream: adding them leaves audioOnly true, but removing the audio stream leaves the
            // screen and turns audioOnly to false.
            if (carriesPicture(*remaining))
                audioOnly = false;
        }
        if (audioOnly != d->audioOnly) {
            d->audioOnly = audioOnly;
            Q_EMIT audioOnlyChanged();
        }
        // The method is asked, not the local variable of the same name, so for a group the group's
        // own video status decides.
        if (this->audioOnly())
            Q_EMIT allVideoStreamsRemoved();
    }
    Q_EMIT mediaAvailableChanged();
}

void Phonecall::clearStreams()
{
    // Others may still hold these streams, so dropping the list alone would leave their changes
    // reaching this call.
    for (const data::MediaStreamPtr& stream : std::as_const(d->mediaStreams))
        disconnect(stream.data(), &MediaStream::streamChanged, this, nullptr);
    d->mediaStreams.clear();
}

QList<data::MediaStreamPtr> Phonecall::mediaStreams() const
{
    return d->mediaStreams;
}

data::ui::MediaStream* Phonecall::mediaParticipant() const
{
    for (const data::MediaStreamPtr& stream : std::as_const(d->mediaStreams)) {
        // The first received camera in the order added wins. The pointer is borrowed from the
        // list, so it must not be kept past the stream's removal.
        if (stream->type() == MediaStream::SubscribeCamera)
            return stream.data();
    }
    return nullptr;
}

bool Phonecall::mediaScreenAvailable() const
{
    return d->mediaScreenAvailable;
}

bool Phonecall::mediaCameraAvailable() const
{
    return d->mediaCameraAvailable;
}

bool Phonecall::audioOnly() const
{
    // For a group the stored flag is ignored, since the group knows about video that has no stream
    // in this call.
    if (auto* group = qobject_cast<data::Group*>(d->participant.data()))
        return !group->containsVideo();
    return d->audioOnly;
}

data::DeviceQmlProxy Phonecall::preferredDeviceProxy() const
{
    return data::DeviceQmlProxy(d->preferredDevice);
}

data::DeviceQmlProxy Phonecall::currentDeviceProxy() const
{
    // The preferred device goes first, and the current one is used only when none is set.
    return data::DeviceQmlProxy(d->preferredDevice ? d->preferredDevice : d->currentDevice);
}

data::ContactQmlProxy Phonecall::participantProxy() const
{
    return data::ContactQmlProxy(d->participant);
}

} // namespace data::call
