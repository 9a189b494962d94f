/*
 * Turns dial requests and call actions into commands for the PBX and keeps the account's call list
 * in step with the channel events that come back. A dial first creates a temporary call with id
 * -1; the first event with an unknown id fills that call in, and later events are matched by id.
 * Failures, time-outs and hangups end a call through markFinished. Actions arrive as signals of
 * each call, which addCallToList connects, so a call has to pass through it before its buttons
 * work. The pending participant and the holds in progress are the state shared between requests
 * and events.
 */
#include "service/call/PhonecallService.h"

#include "cmd/base/CallerIdUpdate.h"
#include "cmd/base/ChannelEvent.h"
#include "cmd/base/Dial.h"
#include "cmd/base/Failure.h"
#include "cmd/base/Hangup.h"
#include "cmd/base/Success.h"
#include "cmd/base/Transfer.h"
#include "cmd/core/Constants.h"
#include "cmd/phone/Conference.h"
#include "cmd/phone/Dtmf.h"
#include "cmd/phone/Hold.h"
#include "cmd/phone/Offhook.h"
#include "cmd/phone/Transfer.h"
#include "cmd/phonecall/FindChain.h"
#include "cmd/phonecall/PhonecallRecordList.h"
#include "data/account/Account.h"
#include "data/call/OutboundRuleList.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "data/journal/PhonecallChain.h"
#include "data/label/LabelListModel.h"
#include "data/phonebook/PhonebookEntry.h"
#include "data/queue/TeamEntry.h"
#include "data/roster/NameUtils.h"
#include "data/roster/PhoneState.h"
#include "data/roster/RosterItem.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "service/call/OutboundService.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/IQDispatcher.h"
#include "service/session/IdentityService.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "util/SharedPointerParent.h"
#include "util/log/LogLine.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QStringBuilder>
#include <QTimer>

#include <memory>

Q_LOGGING_CATEGORY(lcPhonecallService, "service.PhonecallService")

namespace service {

namespace constants = qv::cmd::constants;
using data::call::Phonecall;

namespace {

// Matched against an event's fromResource: "queues/queue-7" marks a call that came in through a
// team, whose avatar the call then shows.
const QString teamResourcePrefix = QStringLiteral("queues/queue-");
// Stream names without this prefix belong to no phone call, so callsOfStream gives an empty list
// for them.
const QString phonecallMediaPrefix = QStringLiteral("phonecalls/phonecall-");

// Looks at the preferred device, which stays null until the call has been seen on the selected
// device; such a call has no capability at all.
bool hasCapability(const data::call::Phonecall* call, const char* capability)
{
    return call->preferredDevice() && call->preferredDevice()->hasCapability(QLatin1String(capability));
}

} // namespace

PhonecallService::PhonecallService(QObject* parent)
    : AbstractService(parent)
{
    // Registered under its full name so that the Dial pointer can be carried as an argument of
    // doSendDial through queued connections as well.
    qRegisterMetaType<QSharedPointer<qv::cmd::base::Dial>>("QSharedPointer<qv::cmd::base::Dial>");
}

PhonecallService::~PhonecallService() = default;

void PhonecallService::init()
{
    AbstractService::init();
    Registry* registry = getRegistry();
    m_connectionService = registry->get<ConnectionService>();
    // Channel events enter here and are the normal way for a call to change state; the answers to
    // single requests go to the dispatcher made for each request instead.
    m_connectionService->commandDispatcher.addListener<qv::cmd::base::ChannelEvent>(
        [this](const qv::cmd::base::ChannelEvent& event) { onCommand(event); });
    m_toastService = registry->get<ToastService>();
    m_calls = account()->calls();
    // The voicemail box is dialled through a settings key, without a number, so dialViaSettings is
    // used and not dial(), which refuses an empty number.
    connect(m_calls, &data::call::PhonecallList::doDialVoicemailBox, this,
        [this] { dialViaSettings(QStringLiteral("sys.asterisk.dialplan.global.voicebox.watched.value")); });
    connect(m_calls, &data::call::PhonecallList::doToggleVoicemailBoxRedirection, this,
        [this] { dialViaSettings(QStringLiteral("sys.asterisk.dialplan.global.voicebox.aliasset.value")); });
    connect(account()->devices(), &data::DeviceList::selectedDeviceChanged, this,
        &PhonecallService::onSelectedDeviceChanged);
    connect(account()->roster(), &data::roster::RosterList::dialRequested, this,
        &PhonecallService::onDialRequested);
    // Off the connection no answer or event of a request on its way comes any more.
    connect(account(), &data::Account::connectionStateChanged, this, [this] {
        // Syncing and fast-forward both count as connected here. In any other state the hold
        // markers are dropped, since a marker left behind would make holdCall ignore that call as
        // a duplicate.
        const auto state = account()->connectionState().value();
        if (state != data::Account::ConnectionSyncing && state != data::Account::ConnectionFastForward)
            m_holdInProgress.clear();
    });
    // The signal connected above reports later changes; a device that is already selected has to
    // be wired by calling the slot once by hand.
    onSelectedDeviceChanged();
    enableDefaultDialer();
}

// Moves the doDial connection from the previously selected device to the new one, so a dial
// request is served for one device at a time. With no device selected, nothing is connected until
// the next change.
void PhonecallService::onSelectedDeviceChanged()
{
    // A lambda cannot be named in disconnect, so a null slot removes every connection of doDial to
    // this object. Without this step, selecting the same device again would start two dials for
    // each request.
    if (m_dialingDevice)
        disconnect(m_dialingDevice, &data::Device::doDial, this, nullptr);
    data::DeviceList* devices = account()->devices();
    m_dialingDevice = devices->selectedDevice().data();
    if (!m_dialingDevice) {
        // No selection alone is not enough to end calls: the account must have no devices left,
        // because then no device remains on which they could go on.
        if (devices->size() == 0) {
            qCDebug(lcPhonecallService) << "no devices available, make sure to clean up all remaining calls";
            for (const PhonecallPtr& call : m_calls->allCalls()) {
                // Temporary calls are left out, as they have their own set-up time-out and failure
                // handling.
                if (!call->isTemporaryCall())
                    call->markFinished(false);
            }
        }
        return;
    }
    // The name is copied into the lambda, so a request is dialled on the device that raised it and
    // does not depend on what is selected by then.
    const QString deviceName = m_dialingDevice->name();
    connect(m_dialingDevice, &data::Device::doDial, this,
        [this, deviceName](QString number, QString forceSetPrefix, data::PhonebookEntryQmlProxy participant) {
            dialWithParticipant(number, deviceName, forceSetPrefix, participant.shared());
        });
}

void PhonecallService::stop() { }

void PhonecallService::onDialRequested(QSharedPointer<data::RosterItem> item)
{
    if (!item)
        return;
    // Users take a separate path because their phone state decides whether dialling makes sense.
    // Groups have no number to dial here and go through a settings key with their roster name as
    // the target. An item of any other kind is ignored.
    if (item->isUser())
        dialRosterUser(item.staticCast<data::RosterUser>());
    else if (item->isTeam() || item->isDoorbell())
        dial(item->phoneNumber());
    else if (item->isGroup())
        dialViaSettings(QStringLiteral("sys.asterisk.dialplan.global.group.extension"), item->name());
}

void PhonecallService::dialRosterUser(const QSharedPointer<data::RosterUser>& user)
{
    // A phone state that the roster does not know yet counts as offline without redirection.
    const QSharedPointer<data::PhoneState> state = user->phoneState();
    // An offline phone still counts as reachable when it has a redirection, since the call then
    // lands elsewhere. Offline with redirection "25" is dialled; offline with an empty redirection
    // is not reachable.
    const bool reachable = state
        && (state->type() == data::PhoneState::Available
            || (state->type() == data::PhoneState::Offline && !state->redirection().isEmpty()));
    if (reachable) {
        if (user->phoneNumber().isEmpty()) {
            Q_EMIT m_toastService->warning(lcPhonecallService(),
                tr("Dial failed, user doesn't have a valid phone number configured."), QString(), 5000);
            return;
        }
        dial(user->phoneNumber());
        return;
    }
    // An unreachable user is refused in these three connection states. In any other state the dial
    // goes on, and an empty number is then caught by dialRefused.
    const data::Account::ConnectionState connection = account()->connectionState();
    if (connection == data::Account::ConnectionSyncing || connection == data::Account::ConnectionFastForward
        || connection == data::Account::ConnectionLoss) {
        Q_EMIT m_toastService->warning(
            lcPhonecallService(), tr("Dial failed, user is not available."), QString(), 5000);
        return;
    }
    dial(user->phoneNumber());
}

void PhonecallService::fetchVCardAndDial(QString userBareJid)
{
    const auto user = account()->roster()->findItem(userBareJid).dynamicCast<data::RosterUser>();
    if (!user) {
        qCCritical(lcPhonecallService) << "Can't find user with bareJid" << userBareJid;
        Q_EMIT m_toastService->warning(lcPhonecallService(), tr("Dial failed."), QString());
        return;
    }
    // One wait per request, ended by its first outcome: the number arrives, or the time runs out.
    auto* wait = new QObject(this);
    // Needed besides deleteLater, which takes effect only when control returns to the event loop.
    // The first outcome finds false and sets true; one that arrives before the deletion finds true
    // and returns.
    const auto done = std::make_shared<bool>(false);
    connect(user.data(), &data::Contact::phoneNumberChanged, wait, [this, wait, done, userBareJid] {
        if (std::exchange(*done, true))
            return;
        wait->deleteLater();
        // Looked up again by its JID, as the roster may have dropped or replaced the entry during
        // the wait.
        const auto current = account()->roster()->findItem(userBareJid).dynamicCast<data::RosterUser>();
        if (current)
            dial(current->phoneNumber());
        else
            Q_EMIT m_toastService->warning(lcPhonecallService(), tr("Dial failed."), QString());
    });
    QTimer::singleShot(m_phoneNumberWaitMs, Qt::CoarseTimer, wait, [this, wait, done] {
        if (std::exchange(*done, true))
            return;
        wait->deleteLater();
        Q_EMIT m_toastService->warning(lcPhonecallService(), tr("Dial failed."), QString());
    });
}

void PhonecallService::updateAvatarOfPhonecall(PhonecallPtr call)
{
    if (call)
        IdentityService::generateContactAvatar(call->participant());
}

void PhonecallService::updatePhonebookEntryOfPhonecall(
    PhonecallPtr call, QSharedPointer<data::PhonebookEntry> entry)
{
    if (call)
        call->setPhonebookEntry(data::PhonebookEntryQmlProxy(entry));
}

void PhonecallService::fetchChain(data::PhonecallChain* phonecallChain)
{
    // A chain without an id cannot be asked for, and a call has none until an event has delivered
    // it.
    if (!phonecallChain || phonecallChain->id().isEmpty())
        return;
    auto command = QSharedPointer<qv::cmd::phonecall::FindChain>::create();
    command->setChain(phonecallChain->id());
    // The request goes with its chain.
    auto* dispatcher = new IQDispatcher(m_connectionService, phonecallChain);
    const QPointer<data::PhonecallChain> chain(phonecallChain);
    dispatcher->commandDispatcher.addListener<qv::cmd::phonecall::PhonecallRecordList>(
        [this, chain](const qv::cmd::phonecall::PhonecallRecordList& list) {
            if (chain)
                chain->onCommand(list, account()->username());
        });
    dispatcher->sendCommand(command, false);
}

// Finds the calls that a media stream belongs to by the id inside its name. A name with another
// prefix, or an id that is not a whole number, gives an empty list, so callers can loop over the
// result without a check.
QList<PhonecallService::PhonecallPtr> PhonecallService::callsOfStream(const QString& mediaName) const
{
    QList<PhonecallPtr> result;
    if (!mediaName.startsWith(phonecallMediaPrefix))
        return result;
    bool ok = false;
    // toLongLong also returns 0 on a failed conversion; the flag tells that apart from a real id
    // of 0.
    const qint64 id = data::NameUtils::mediaNameToPhonecallId(mediaName).toLongLong(&ok);
    if (!ok)
        return result;
    for (const PhonecallPtr& call : m_calls->allCalls()) {
        if (call->id() == id)
            result.append(call);
    }
    return result;
}

void PhonecallService::onStreamAdded(data::MediaStreamPtr stream)
{
    // Streams that are not publisher streams are not attached to a call.
    if (!stream || !stream->isPublisherStream())
        return;
    for (const PhonecallPtr& call : callsOfStream(stream->anyMediaName()))
        call->addMediaStream(stream);
}

void PhonecallService::onStreamRemoved(data::MediaStreamPtr stream)
{
    if (!stream)
        return;
    // Removal goes by name and not by stream object, and there is no publisher check as in
    // onStreamAdded.
    const QString mediaName = stream->anyMediaName();
    for (const PhonecallPtr& call : callsOfStream(mediaName))
        call->removeMediaStream(mediaName);
}

// Lets another receiver of doSendDial take over. dial() still builds the command and the temporary
// call, but with the default dialer off this class neither lists that call nor sends the command.
void PhonecallService::disableDefaultDialer()
{
    disconnect(this, &PhonecallService::doSendDial, this, &PhonecallService::onSendDial);
}

void PhonecallService::enableDefaultDialer()
{
    // Clears every receiver of doSendDial, not just our own slot. That removes a dialer that had
    // taken over, and calling this method twice still leaves one connection, so a dial is sent
    // once.
    disconnect(this, &PhonecallService::doSendDial, nullptr, nullptr);
    connect(this, &PhonecallService::doSendDial, this, &PhonecallService::onSendDial);
}

// --- channel-event intake ---

void PhonecallService::onCommand(const qv::cmd::base::ChannelEvent& event)
{
    // Checked first so that the text is not put together when the category is silent.
    if (lcPhonecallService().isInfoEnabled()) {
        // Built in one allocation: the line is written for every channel event.
        util::log::LogLine::info(lcPhonecallService(),
            QLatin1String("R <- ChannelEvent phonecallId: ") % QString::number(event.phonecallId())
                % QLatin1String(", eventType: ") % event.eventType() % QLatin1String(", device: ")
                % event.device());
    }
    const QString type = event.eventType();
    // A post-call event without a device names no channel that could be added or removed.
    if (type == constants::PHONESTATE_POSTCALL && event.device().isEmpty())
        return;

    const qint64 id = qint64(event.phonecallId());
    data::DeviceList* devices = account()->devices();
    const PhonecallPtr call = m_calls->findPhonecall(id);
    // The device has to be known just for a new call. An event for a listed call goes on even if
    // its device has left the list, so that its channel can still be removed.
    if (!call && !devices->at(event.device())) {
        qCCritical(lcPhonecallService)
            << "Unable to process Channel Event with unknown device" << event.device();
        return;
    }

    const data::DevicePtr selected = devices->selectedDevice();
    // A call still waiting for the PBX carries the id -1, so this lookup finds a dial under way.
    const PhonecallPtr temporary = m_calls->findPhonecall(-1);
    if (selected && selected->name() == event.device() && type == constants::PHONESTATE_BUSY
        && m_calls->callsCount() > 0 && call && call->isLossRecoveryEnabled()) {
        // Cleared before the signal goes out, so the next busy event for this call takes the
        // normal path. The present event just hands over the channel to resume and leaves the
        // call's state as it is.
        call->setIsLossRecoveryEnabled(false);
        qCInfo(lcPhonecallService) << "Resume phonecall " << id << " channel " << event.eventId();
        emit resumeCallWanted(event.eventId(), id);
        return;
    }
    // Comes after the loss-recovery check and before any call is created, so with such a device
    // selected no event reaches the call list.
    if (selected && selected->gsmOnly()) {
        qCDebug(lcPhonecallService) << "Ignoring channelEvent for gsm only mobile device";
        return;
    }

    if (!call) {
        // A hangup for an unknown id means that the dialled call ended before an earlier event
        // could give the temporary call its id. Example: calls -1 and 12 are listed and a hangup
        // for 57 arrives; the call -1 is finished and 12 is untouched.
        if (type == constants::PHONESTATE_HANGUP) {
            if (temporary)
                temporary->markFinished(false);
        } else {
            const bool inbound = !event.outbound();
            // With a temporary call waiting, the event goes on, because it may be the one that
            // fills that call in. Example: call waiting off, one call listed, no temporary call: a
            // new inbound call is dropped here and the user sees nothing of it.
            if (inbound && !m_calls->callWaitingEnabled() && m_calls->callsCount() > 0 && !temporary) {
                qCDebug(lcPhonecallService)
                    << "Ignoring phonecall" << id
                    << "because call waiting is disabled and a call is already active";
                return;
            }
            // Applies in both directions, unlike the video check below, which stops inbound calls.
            if (m_calls->hasGroupCall()) {
                qCDebug(lcPhonecallService)
                    << "Ignoring phonecall" << id << "because current call is a group call";
                return;
            }
            const PhonecallPtr active = m_calls->activeCall(QString());
            if (inbound && active && (active->mediaCameraAvailable() || active->mediaScreenAvailable())) {
                qCDebug(lcPhonecallService)
                    << "Ignoring phonecall" << id << "because current call is a video call";
                return;
            }
            // The waiting call is filled in place instead of being replaced, so everything already
            // connected to it or showing it stays valid once it has its real id.
            if (temporary)
                initializeCall(temporary, event);
            else
                createPhonecall(event);
        }
    } else {
        // The two legs of a call can report under one id. A hangup of the opposite direction must
        // not end this call: if the listed call is outbound, an inbound hangup is ignored, while
        // events of other types go through.
        if (call->outbound() != event.outbound() && type == constants::PHONESTATE_HANGUP) {
            qCWarning(lcPhonecallService) << "Call direction of hangup channel event doesn't match direction "
                                             "of current call, ignoring event";
            return;
        }
        updatePhonecallFromChannelEvent(call, event);
    }
    // Reached when an event was applied or ended a temporary call; the early returns above changed
    // nothing in the list that would need a new check.
    m_calls->checkConference();
}

// Fills the call in before connecting and listing it, so the list never receives a half-empty call
// from here. The active call is worked out again in addCallToList, once the list holds it.
void PhonecallService::createPhonecall(const qv::cmd::base::ChannelEvent& event)
{
    const PhonecallPtr call(new Phonecall(util::qvSharedPointerHolder()));
    initializeCall(call, event);
    qCDebug(lcPhonecallService) << "phonecall created id" << call->id();
    addCallToList(call);
}

// Gives a new or temporary call its lasting data from the first event: direction, other party,
// devices, origin and id. It ends in the same update that later events get, so the first event
// needs no special handling there.
void PhonecallService::initializeCall(PhonecallPtr call, const qv::cmd::base::ChannelEvent& event)
{
    qCDebug(lcPhonecallService) << "Initializing call";
    const QString type = event.eventType();
    if (type == constants::PHONESTATE_BUSY)
        call->setImmediatelyBusy(true);
    else if (type == constants::PHONESTATE_PRECALL)
        call->setPrecall(true);
    // Set from the raw event type, also for busy and pre-call, whose flags above just record how
    // the call began.
    call->setState(type);
    call->setInternal(event.internal());
    call->setOutbound(event.outbound());
    // The other party is the target of an outbound call and the source of an inbound one. For an
    // outbound call from 20 to 35 the participant number is 35; for an inbound one from 35 to 20
    // it is 35 as well.
    if (event.outbound()) {
        call->setParticipantPhonebookId(event.targetPhonebookEntryId());
        call->setParticipantNumber(event.targetNumber());
    } else {
        call->setParticipantPhonebookId(event.sourcePhonebookEntryId());
        call->setParticipantNumber(event.sourceNumber());
    }
    // True when all four conditions hold: inbound, internal, equal numbers and the name "System
    // call". A call from 20 to 20 with that name qualifies; the same call from 21 to 20 does not.
    call->setOriginateDial(!event.outbound() && event.internal()
        && event.sourceNumber() == event.targetNumber()
        && event.sourceName() == QLatin1String("System call"));
    call->callChain()->setChainId(event.chain());

    // The preferred device follows the selected device, the current device follows the call's
    // channels. The channel is therefore added before the current device is worked out.
    updatePhonecallPreferredDevice(event.device(), call);
    call->addNewChannel(event.device(), event.eventId());
    updatePhonecallCurrentDevice(call);

    if (!event.fromName().isEmpty())
        call->setFrom(event.fromName());
    // Skipped when the resource is the same, which saves the roster lookups.
    if (call->fromResource() != event.fromResource()) {
        call->setFromResource(event.fromResource());
        data::roster::RosterList* roster = account()->roster();
        if (event.fromResource().startsWith(teamResourcePrefix)) {
            // The cast gives null for an item that is missing or is no team, and the call then
            // keeps the avatar id it had.
            const auto team = roster->findItem(event.fromResource()).dynamicCast<data::TeamEntry>();
            if (team)
                call->setCallerAvatarId(team->avatarId());
        }
        call->setFromContact(roster->findItem(data::NameUtils::contactNameToName(event.fromResource())));
    }
    call->setPhonecallId(qint64(event.phonecallId()));

    QSharedPointer<data::Contact> participant;
    // The participant is chosen in this order: the party named by the dial request, a roster match
    // for an internal call, and last a contact made from the event. So a dial from a phonebook
    // entry keeps that entry's data even if the event shows just a number.
    if (event.outbound() && m_pendingDialParticipant) {
        // Takes the party and empties the member in one step, so it is used for one call and
        // cannot appear on the next.
        participant = std::exchange(m_pendingDialParticipant, {});
    } else if (event.internal()) {
        participant = account()->roster()->findItemByExtension(call->participantNumber());
    }
    // Guarantees that the participant is never null: an unknown caller gets a contact of its own
    // with the name and number of the event.
    if (!participant) {
        participant = QSharedPointer<data::Contact>::create(QString());
        participant->setFullName(event.outbound() ? event.targetName() : event.sourceName());
        participant->setPhoneNumber(event.outbound() ? event.targetNumber() : event.sourceNumber());
    }
    call->setParticipant(participant);
    updateLabels(*call, event);
    // Has to come before the update below, which looks up the hold marker by the call's id.
    call->initializeId(qint64(event.phonecallId()));
    updatePhonecallFromChannelEvent(call, event);
}

// Applies an event to a call: ends a conference if needed, clears the hold marker, then changes
// channels, state and devices. Also runs as the last step of initializeCall.
void PhonecallService::updatePhonecallFromChannelEvent(
    PhonecallPtr call, const qv::cmd::base::ChannelEvent& event)
{
    if (!call)
        return;
    const QString type = event.eventType();
    // One member leaving by hold or hangup ends the whole conference, so the flag is cleared on
    // every listed call. This has to run while this call's own flag is still set, as the condition
    // reads it.
    if ((type == constants::PHONESTATE_HOLD || type == constants::PHONESTATE_HANGUP)
        && call->inConference()) {
        Q_EMIT conferenceClosed();
        for (const PhonecallPtr& other : m_calls->allCalls()) {
            other->setInConference(false);
            Q_EMIT conferenceChanged(other, PhonecallPtr());
        }
    }
    // Each of these states settles an earlier hold request, whether it worked or was overtaken. A
    // ringing event says nothing about it and leaves the marker in place.
    if (type == constants::PHONESTATE_HOLD || type == constants::PHONESTATE_UNHOLD
        || type == constants::PHONESTATE_BUSY || type == constants::PHONESTATE_HANGUP)
        m_holdInProgress.remove(call->id());
    if (type == constants::PHONESTATE_BUSY)
        call->setBusySince(QDateTime::currentDateTime());
    // Every event carries the call's labels as they are now.
    updateLabels(*call, event);

    // A hangup ends the channel of one device, not necessarily the call. If a call rings on two
    // phones and one reports a hangup, the other channel stays. The state is for that reason not
    // set from the event here.
    if (type == constants::PHONESTATE_HANGUP) {
        qCDebug(lcPhonecallService) << "Remove channel for device" << event.device()
                                    << ", expect subsequent call:" << (event.resume() ? "true" : "false");
        call->removeChannel(event.device(), event.resume());
    } else {
        qCDebug(lcPhonecallService) << "Add channel for device" << event.device();
        call->addNewChannel(event.device(), event.eventId());
        call->setState(type);
        updatePhonecallPreferredDevice(event.device(), call);
    }
    // Runs after the channel change in both branches, because the device on top can differ once a
    // channel has come or gone.
    updatePhonecallCurrentDevice(call);
    m_calls->updateActiveCall(call);
}

void PhonecallService::updateLabels(Phonecall& call, const qv::cmd::base::ChannelEvent& event)
{
    // A new list (and labelsChanged) only when the labels changed: most events repeat them.
    const data::LabelListModel* labels = call.labelsPtr();
    // A call that has no list yet always gets one, even if the event carries no labels.
    if (!labels || !labels->holds(event.labelList()))
        call.setLabels(new data::LabelListModel(event.labelList(), nullptr));
}

void PhonecallService::updatePhonecallPreferredDevice(const QString& deviceName, PhonecallPtr call)
{
    const data::DevicePtr selected = account()->devices()->selectedDevice();
    // The device may be given by name or by id, so both are compared. An event from a device other
    // than the selected one leaves the preferred device as it was.
    if (call && selected && (selected->name() == deviceName || selected->id() == deviceName))
        call->setPreferredDevice(selected);
}

void PhonecallService::updatePhonecallCurrentDevice(PhonecallPtr call)
{
    if (!call)
        return;
    const QString name = call->topDeviceName();
    if (name.isEmpty()) {
        // No device on top means that no channel is left to act on, so the old device is cleared.
        // A name that the device list does not know, by contrast, keeps the previous device.
        call->setCurrentDevice({});
        return;
    }
    if (const data::DevicePtr device = account()->devices()->findByIdentifier(name))
        call->setCurrentDevice(device);
}

// Compares just the channel on each call's preferred device. A call that has the channel on
// another device is not found, and the result is then null.
PhonecallService::PhonecallPtr PhonecallService::findCallByChannelId(const QString& channelId) const
{
    for (const PhonecallPtr& call : m_calls->allCalls()) {
        if (call->channelForPreferredDevice() == channelId)
            return call;
    }
    return {};
}

// Connects a call's action signals to this service and puts it in the list. Both new calls and
// temporary ones come through here, once each; a second pass for the same call would run each
// action twice.
void PhonecallService::addCallToList(PhonecallPtr call)
{
    Phonecall* raw = call.data();
    // The lambdas live in connections owned by the call. Holding a PhonecallPtr there would make
    // the call keep itself alive, so they hold a QPointer, and the handlers return on null.
    const QPointer<Phonecall> guard(raw);
    connect(raw, &Phonecall::doAccept, this, [this, guard] { acceptCall(guard.data()); });
    connect(raw, &Phonecall::doHangup, this, [this, guard] {
        qCDebug(lcPhonecallService) << "doHangup emitted by:" << sender();
        hangupCall(guard.data());
    });
    connect(raw, &Phonecall::doHold, this, [this, guard] { holdCall(guard.data()); });
    connect(raw, &Phonecall::doUnhold, this, [this, guard] { unholdCall(guard.data()); });
    connect(raw, &Phonecall::doTransfer, this,
        [this, guard](QString target) { transferCall(guard.data(), target); });
    connect(raw, &Phonecall::doAttendedTransfer, this, [this, guard] { attendedTransferCall(guard.data()); });
    connect(raw, &Phonecall::doConference, this, [this, guard] { createConference(guard.data()); });
    connect(
        raw, &Phonecall::doSendDtmf, this, [this, guard](QString digits) { sendDtmf(guard.data(), digits); });
    connect(raw, &Phonecall::doTransferBoth, this,
        [this, guard](QString target) { transferBoth(guard.data(), target); });
    // The chain is both the sender and the captured pointer, so the connection ends with it and
    // the lambda cannot run on a deleted chain.
    data::PhonecallChain* chain = raw->callChain();
    connect(chain, &data::PhonecallChain::doFetchChain, this, [this, chain] { fetchChain(chain); });
    connect(raw, &QObject::destroyed, this, [] { qCDebug(lcPhonecallService) << "phonecall destroyed"; });
    m_calls->addNewCall(call);
    // Comes after addNewCall so that the new call is already in the list when the active one is
    // chosen.
    m_calls->updateActiveCall(call);
}

QSharedPointer<data::OutboundRule> PhonecallService::activeOutboundRule(bool logMissing) const
{
    // The outbound service is optional. Without it there is no route, and callers get a null rule
    // and use no prefix.
    if (!getRegistry()->has<OutboundService>())
        return {};
    const QSharedPointer<OutboundService> outbound = getRegistry()->get<OutboundService>();
    const QString route = outbound->activeRoute();
    QSharedPointer<data::OutboundRule> rule = account()->outboundRuleList()->findRuleByName(route);
    // Until the route list is fetched, the rule that the PBX announced for the route.
    if (!rule) {
        const QSharedPointer<data::OutboundRule> selected = outbound->selectedRule();
        // The announced rule counts only if its contact bears the name of the active route;
        // otherwise a rule left from another route could supply the wrong prefix.
        if (selected && selected->contact() && selected->contact()->name() == route)
            rule = selected;
    }
    if (!rule && logMissing)
        qDebug() << "No outbound route found for" << route;
    return rule;
}

QString PhonecallService::deviceIdentifier(const data::call::Phonecall* call) const
{
    return data::DeviceList::identifierFromDevice(call->preferredDevice());
}

// --- dialling ---

bool PhonecallService::dialRefused(const QString& number)
{
    // Returns true so that a check can show its toast and refuse in one statement.
    const auto warn = [this](const QString& text, const QString& tag) {
        Q_EMIT m_toastService->warning(lcPhonecallService(), text, tag);
        return true;
    };
    if (number.isEmpty())
        return warn(tr("Can't dial empty number"), QString());
    // Logged without a toast: a second click on a dial button while the first dial is still
    // waiting ends here.
    if (m_calls->findPhonecall(-1)) {
        qCWarning(lcPhonecallService) << "A dial is already in progress";
        return true;
    }
    if (const PhonecallPtr active = m_calls->activeCall(QString())) {
        if (active->mediaCameraAvailable() || active->mediaScreenAvailable())
            return warn(tr("Dial failed, video call is currently running"), QString());
        if (data::NameUtils::isGroupNumber(number))
            return warn(tr("Can not start group call during active call"),
                QStringLiteral("noGroupCallDuringActiveCall"));
    }
    // Counts calls whatever their state: one active and one held call already fill the limit, and
    // a third dial is refused.
    if (m_calls->callsCount() >= 2)
        return warn(tr("Dial failed because we already have two calls"), QString());
    if (m_calls->hasSystemCall())
        return warn(tr("Current call is a system call, can not create a new phonecall!"),
            QStringLiteral("systemCallActive"));
    if (m_calls->hasGroupCall())
        return warn(tr("Current call is a group call, can not create a new phonecall!"),
            QStringLiteral("groupCallActive"));
    if (m_calls->hasRingingCall())
        return warn(tr("There's already a ringing call, can not create a new phonecall!"),
            QStringLiteral("ringingCallActive"));
    if (number == account()->phoneNumber())
        return warn(tr("Can not dial own phone number"), QString());
    return false;
}

// Builds the Dial command and its temporary call and hands both to whoever is connected to
// doSendDial. An empty device name means the selected device.
void PhonecallService::dial(QString number, QString deviceName, QString forceSetPrefix)
{
    if (dialRefused(number))
        return;
    auto command = QSharedPointer<qv::cmd::base::Dial>::create();
    command->setDevice(deviceName.isEmpty() ? account()->devices()->selectedDeviceNameOrId() : deviceName);
    const QSharedPointer<data::RosterItem> item = account()->roster()->findItemByExtension(number);
    // A phonebook entry is found by its number too, but is an outside party and gets a prefix like
    // any unknown number. Other roster items are internal and go without one.
    const bool internal = item && !item.dynamicCast<data::PhonebookEntry>();
    if (!internal) {
        // The active outbound route's prefix, unless the caller forces another; "default" is none.
        QString prefix;
        // With the rule prefix "0" and no forced prefix, "0" is sent; forcing "9" sends "9". If
        // the rule's prefix is "default" and nothing is forced, the prefix stays empty. The prefix
        // is a field of its own, and the target keeps the number as given.
        if (const QSharedPointer<data::OutboundRule> rule = activeOutboundRule(true)) {
            if (!forceSetPrefix.isEmpty() && forceSetPrefix != rule->prefix())
                prefix = forceSetPrefix;
            else if (rule->prefix() != QLatin1String(data::OutboundRule::DefaultPrefix))
                prefix = rule->prefix();
        }
        command->setPrefix(prefix);
    }
    command->setTarget(number);
    const PhonecallPtr temporaryCall
        = createTemporaryPhonecall(number, command->device(), internal, item, true, false);
    Q_EMIT doSendDial(command, temporaryCall);
}

void PhonecallService::dialWithParticipant(
    QString number, QString deviceName, QString forceSetPrefix, QSharedPointer<data::Contact> participant)
{
    // The party stays pending only while its dial is on its way: a refused or failed dial drops it,
    // so that it never shows up as the other party of a later call.
    m_pendingDialParticipant = participant;
    // Kept for comparison: if a dial was already waiting, the same call is found afterwards, which
    // shows that this request was refused.
    const PhonecallPtr before = m_calls->findPhonecall(-1);
    dial(number, deviceName, forceSetPrefix);
    // The default dialer is a direct slot of this object, so a dial that was accepted has put its
    // temporary call in the list by the time dial() returns.
    const PhonecallPtr temporary = m_calls->findPhonecall(-1);
    if (!temporary || temporary == before)
        m_pendingDialParticipant.reset();
}

// Dials a target that the PBX finds through a settings key. It does not pass through dialRefused,
// as the name may be empty here, so the checks it needs are made on the spot.
void PhonecallService::dialViaSettings(QString viaSettings, QString name)
{
    // Group names start with "groups/". They are turned into the bare group id as the target, and
    // the roster item becomes the participant; any other name is sent unchanged.
    const bool isGroup = name.startsWith(QLatin1String("groups/"));
    if (m_calls->findPhonecall(-1)) {
        qCWarning(lcPhonecallService) << "A dial is already in progress";
        return;
    }
    if (m_calls->activeCall(QString()) && isGroup) {
        Q_EMIT m_toastService->warning(lcPhonecallService(),
            tr("Can not start group call during active call"), QStringLiteral("noGroupCallDuringActiveCall"));
        return;
    }
    auto command = QSharedPointer<qv::cmd::base::Dial>::create();
    command->setViasetting(viaSettings);
    command->setDevice(account()->devices()->selectedDeviceNameOrId());
    PhonecallPtr temporaryCall;
    if (isGroup) {
        command->setTarget(data::NameUtils::idFromName(name));
        temporaryCall = createTemporaryPhonecall(
            command->target(), command->device(), true, account()->roster()->findItem(name), true, false);
    } else {
        command->setTarget(name);
        // The voicemail box has no roster item, so the temporary call gets a plain contact with
        // whatever name was passed, which may be empty.
        temporaryCall = createTemporaryPhonecall(name, command->device(), true, {}, true, false);
    }
    Q_EMIT doSendDial(command, temporaryCall);
}

// Makes a call that stands in for one the PBX has yet to confirm, and starts its time-out. The
// call is returned unlisted; onSendDial lists it for a dial.
PhonecallService::PhonecallPtr PhonecallService::createTemporaryPhonecall(const QString& number,
    const QString& deviceName, bool internal, QSharedPointer<data::Contact> contact, bool outbound,
    bool isFromPush)
{
    const PhonecallPtr call(new Phonecall(util::qvSharedPointerHolder()));
    call->setIsFromPush(isFromPush);
    call->setImmediatelyBusy(false);
    call->setInternal(internal);
    call->setOutbound(outbound);
    call->setParticipantNumber(number);
    // Guarantees a participant from the start, so a number that matches nobody is still shown.
    if (!contact) {
        contact = QSharedPointer<data::Contact>::create(QString());
        contact->setPhoneNumber(number);
    }
    call->setParticipant(contact);
    updatePhonecallPreferredDevice(deviceName, call);
    call->setState(Phonecall::Ringing);

    // Held weakly, so that the timer does not keep a call alive that was dropped before the time
    // ran out.
    const QWeakPointer<Phonecall> weak = call;
    QTimer::singleShot(m_setupTimeoutMs, Qt::CoarseTimer, this, [this, weak] {
        const PhonecallPtr temporary = weak.toStrongRef();
        // Once an event has given the call its real id it is no longer temporary, and a failed or
        // hung-up dial is already finished. In both cases the time-out has nothing left to do.
        if (!temporary || temporary->isFinished() || !temporary->isTemporaryCall())
            return;
        qCInfo(lcPhonecallService) << "Timeout reached for initializing temporary call, clean up again!";
        temporary->markFinished(false);
        // Toast and busy tone are for a dial that the user started; an inbound temporary call ends
        // quietly, and just establishCallFailed reports it.
        if (temporary->outbound()) {
            Q_EMIT m_toastService->warning(lcPhonecallService(), tr("Failed to establish call"), QString());
            emit busyToneWanted();
        }
        Q_EMIT establishCallFailed(temporary->outbound());
    });
    qCDebug(lcPhonecallService) << "Created temporary call object for number" << call->participantNumber();
    Q_EMIT tempCallCreated();
    return call;
}

// Default receiver of doSendDial: lists the temporary call and sends the command. On the early
// returns the call was never listed, so it does not block the next dial as one in progress.
void PhonecallService::onSendDial(
    QSharedPointer<qv::cmd::base::Dial> dial, data::call::PhonecallPtr temporaryCall)
{
    if (account()->devices()->isSelectedDeviceGsmOnly()) {
        Q_EMIT m_toastService->warning(
            lcPhonecallService(), tr("Dial failed because you don't have a phone"), QString());
        return;
    }
    // Repeated here because dialViaSettings does not check for a group call itself.
    if (m_calls->hasGroupCall()) {
        Q_EMIT m_toastService->warning(lcPhonecallService(),
            tr("Current call is a group call, can not create a new phonecall!"),
            QStringLiteral("groupCallActive"));
        return;
    }
    auto* dispatcher = new IQDispatcher(m_connectionService);
    dispatcher->commandDispatcher.addListener<qv::cmd::base::Success>(nullptr);
    const QWeakPointer<Phonecall> ownCall = temporaryCall;
    // Connected before the command goes out, so a failure reported during sending is handled too.
    // The call is held weakly, as the request may outlive it.
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this,
        [this, ownCall](QString reason, int) { onDialFailed(reason, ownCall); });
    // Listed before sending, so that the first channel event finds a call with id -1 and fills it
    // in instead of creating a second one.
    if (temporaryCall)
        addCallToList(temporaryCall);
    dispatcher->sendCommand(dial, false);
}

void PhonecallService::onDialFailed(const QString& reason, const QWeakPointer<data::call::Phonecall>& ownCall)
{
    m_pendingDialParticipant.reset();
    // Only the dial's own temporary call ends here, and only while it still waits for the PBX: a
    // call that the set-up time-out already gave up has had its toast.
    const PhonecallPtr call = ownCall.toStrongRef();
    if (!call || call->isFinished() || !call->isTemporaryCall()) {
        qCInfo(lcPhonecallService) << "Dial failed after its call was settled:" << reason;
        return;
    }
    if (reason.isEmpty())
        Q_EMIT m_toastService->warning(
            lcPhonecallService(), tr("Dial failed."), QStringLiteral("dialFailed"));
    else
        Q_EMIT m_toastService->warning(
            lcPhonecallService(), tr("Dial failed. Reason: %1").arg(reason), reason.trimmed().toLower());
    giveUpCall(call);
}

void PhonecallService::giveUpCall(const PhonecallPtr& call)
{
    // Marked as finished first, so that receivers of the two signals already see a call that is
    // over.
    call->markFinished(false);
    emit busyToneWanted();
    Q_EMIT establishCallFailed(call->outbound());
}

// --- in-call control ---

void PhonecallService::acceptCall(data::call::Phonecall* phonecall)
{
    if (!phonecall)
        return;
    QString channel = phonecall->channelForPreferredDevice();
    data::DevicePtr device = phonecall->preferredDevice();
    // A call that does not ring on the selected device (the door intercom calls the desk phone) is
    // taken on a phone of the user's that it rings on and that the client can take off the hook.
    if (channel.isEmpty() && account() && account()->devices()) {
        // The first suitable phone in the order of the channels is used. If a call rings on an
        // unknown device and then on a phone with the "offhook" capability, the first is skipped
        // and the second is taken.
        const QList<data::call::DeviceChannel> channels = phonecall->channels();
        for (const data::call::DeviceChannel& ringing : channels) {
            const data::DevicePtr known = account()->devices()->findByIdentifier(ringing.device);
            if (known && known->hasCapability(QStringLiteral("offhook"))) {
                channel = ringing.channel;
                device = known;
                break;
            }
        }
    }
    if (channel.isEmpty()) {
        qCCritical(lcPhonecallService)
            << "Can't accept the call because it rings on no device that could take it";
        return;
    }
    if (phonecall->state() != Phonecall::Ringing) {
        qCCritical(lcPhonecallService) << "Can't accept call which is not in ringing state";
        return;
    }
    // The user cannot answer a call that he placed himself, so the accept action ends it instead.
    // The signal leads to hangupCall by way of the connection made in addCallToList.
    if (phonecall->outbound()) {
        qCDebug(lcPhonecallService) << "hangup call:" << phonecall->id();
        Q_EMIT phonecall->doHangup();
        return;
    }
    // The fallback has already tested its choice; this check is for the preferred device, which
    // can have a channel but be unable to go off the hook.
    if (!device || !device->hasCapability(QStringLiteral("offhook"))) {
        qCCritical(lcPhonecallService) << "Can't accept call because device doesn't have offhook capability";
        return;
    }
    // Asks for running calls to be held before this one is taken. The request goes through
    // holdCall with its own checks, and its result is not awaited.
    for (const PhonecallPtr& busy : m_calls->phonecallsByState(Phonecall::Busy))
        Q_EMIT busy->doHold();
    auto offhook = QSharedPointer<qv::cmd::phone::Offhook>::create();
    offhook->setChannel(channel);
    offhook->setDevice(data::DeviceList::identifierFromDevice(device));
    auto* dispatcher = new IQDispatcher(m_connectionService);
    dispatcher->commandDispatcher.addListener<qv::cmd::base::Success>(nullptr);
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this, [this](QString reason, int) {
        const QString text
            = reason.isEmpty() ? tr("Offhook failed.") : tr("Offhook failed. Reason: %1").arg(reason);
        Q_EMIT m_toastService->warning(lcPhonecallService(), text, QString());
    });
    // Sent before the command, so receivers can prepare before the phone is lifted.
    Q_EMIT willSendOffhook();
    dispatcher->sendCommand(offhook, true);
}

void PhonecallService::hangupCall(data::call::Phonecall* phonecall)
{
    if (!phonecall)
        return;
    // Read once at the start, because the call may be finished or gone by the time the answer
    // arrives.
    const qint64 id = phonecall->id();
    qCDebug(lcPhonecallService) << "Send hangup for call " << id;
    auto* dispatcher = new IQDispatcher(m_connectionService);
    const QPointer<Phonecall> guard(phonecall);
    // The clean-up is for this call only: looked up by id, a temporary call would find the next
    // dial's call.
    dispatcher->commandDispatcher.addListener<qv::cmd::base::Success>([this, guard](
                                                                          const qv::cmd::base::Success&) {
        // A Success confirms the request, while the call itself normally ends through a hangup
        // event. The timer covers the case that no such event follows, and does nothing if the
        // call has ended by then.
        QTimer::singleShot(m_hangupCleanupMs, Qt::CoarseTimer, this, [this, guard] {
            if (!guard || guard->isFinished())
                return;
            const PhonecallPtr call = m_calls->findPhonecall(guard->id());
            if (call.data() != guard.data())
                return;
            qCInfo(lcPhonecallService).noquote().nospace() << "Did not receive hangup for already ended "
                                                           << call->id() << " call after 2.5s, cleaning up";
            call->markFinished(false);
        });
    });
    connect(
        dispatcher, &util::AbstractDispatcher::requestFailed, this, [this, guard](QString reason, int code) {
            qCDebug(lcPhonecallService) << "Failed to send hangup" << reason << code;
            if (guard && !guard->isFinished()) {
                guard->markFinished(false);
                emit busyToneWanted();
                Q_EMIT establishCallFailed(guard->outbound());
            }
        });
    auto hangup = QSharedPointer<qv::cmd::base::Hangup>::create();
    hangup->setPhonecall(QString::number(id));
    dispatcher->sendCommand(hangup, false);
    // A temporary call is ended at once, without waiting for an answer. The guard and the finished
    // flag are tested again because a failure reported during sendCommand may already have ended
    // it; tone and signal would otherwise come twice.
    if (guard && phonecall->isTemporaryCall() && !phonecall->isFinished()) {
        phonecall->markFinished(false);
        emit busyToneWanted();
        Q_EMIT establishCallFailed(phonecall->outbound());
    }
}

// Asks the phone to hold a busy call. The call's state is not changed here: it follows with the
// hold event, and until then the id in m_holdInProgress keeps a second request from going out.
void PhonecallService::holdCall(data::call::Phonecall* phonecall)
{
    if (!phonecall)
        return;
    if (phonecall->state() != Phonecall::Busy) {
        qCCritical(lcPhonecallService) << "Can't hold call which is not in busy state";
        return;
    }
    if (!hasCapability(phonecall, "hold")) {
        qCCritical(lcPhonecallService) << "Can't hold call because device doesn't have hold capability";
        return;
    }
    // The call stays busy until the event arrives, so the state check above would let a double
    // click through; a second Hold for the same channel would then be sent.
    if (m_holdInProgress.contains(phonecall->id())) {
        qCDebug(lcPhonecallService).noquote().nospace()
            << "holdCall: hold already in progress for call " << phonecall->id() << ", ignoring duplicate";
        return;
    }
    const int id = phonecall->id();
    // Entered before sending, so that a failure reported at once finds the marker and removes it.
    m_holdInProgress.insert(id);
    auto hold = QSharedPointer<qv::cmd::phone::Hold>::create();
    hold->setChannel(phonecall->channelForCurrentDevice());
    hold->setDevice(deviceIdentifier(phonecall));
    auto* dispatcher = new IQDispatcher(m_connectionService);
    dispatcher->commandDispatcher.addListener<qv::cmd::base::Success>(nullptr);
    // A hold that was refused (also as offline) or got no answer brings no hold event: the call
    // can be held again.
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this, [this, id](QString reason, int code) {
        qCDebug(lcPhonecallService) << "Hold of call" << id << "not done:" << reason << code;
        m_holdInProgress.remove(id);
    });
    dispatcher->sendCommand(hold, true);
}

void PhonecallService::unholdCall(data::call::Phonecall* phonecall)
{
    if (!phonecall)
        return;
    // The command is built exactly as in holdCall and carries no direction, so this state check is
    // what makes it a resume and not a hold.
    if (phonecall->state() != Phonecall::Hold) {
        qCCritical(lcPhonecallService) << "Can't unhold call which is not in hold state";
        return;
    }
    if (!hasCapability(phonecall, "hold")) {
        qCCritical(lcPhonecallService) << "Can't unhold call because device doesn't have hold capability";
        return;
    }
    auto hold = QSharedPointer<qv::cmd::phone::Hold>::create();
    hold->setChannel(phonecall->channelForCurrentDevice());
    hold->setDevice(deviceIdentifier(phonecall));
    m_connectionService->sendCommand(hold, true);
}

void PhonecallService::transferCall(data::call::Phonecall* phonecall, QString target)
{
    if (!phonecall)
        return;
    // An inbound call may be transferred while it still rings, which passes it on without
    // answering. An outbound one has to be answered first.
    if (phonecall->state() == Phonecall::Ringing && phonecall->outbound()) {
        qCCritical(lcPhonecallService) << "Can't Transfer a outbound call which is in Ringing state";
        return;
    }
    if (!hasCapability(phonecall, "transfer")) {
        qCCritical(lcPhonecallService)
            << "Can't transfer call because device doesn't have transfer capability";
        return;
    }
    auto transfer = QSharedPointer<qv::cmd::base::Transfer>::create();
    transfer->setPhonecall(phonecall->id());
    transfer->setTarget(target);
    // Roster extensions and groups go without a prefix; any other target with the active route's
    // prefix as the rule holds it ("default" included).
    QString prefix;
    // For the outside target 5551234 and the rule prefix "0", the command carries the prefix "0"
    // and the unchanged target. For a known extension or a group the prefix stays empty.
    if (!account()->roster()->findItemByExtension(target)
        && !target.startsWith(QLatin1String("groups/group-"))) {
        if (const QSharedPointer<data::OutboundRule> rule = activeOutboundRule(false))
            prefix = rule->prefix();
    }
    transfer->setPrefix(prefix);
    m_connectionService->sendCommand(transfer, true);
}

// Joins the busy call with the one on hold. The command names just the busy call's channel and the
// device.
void PhonecallService::attendedTransferCall(data::call::Phonecall* phonecall)
{
    if (!phonecall)
        return;
    if (phonecall->state() != Phonecall::Busy) {
        qCCritical(lcPhonecallService) << "Can't do attended transfer for call which is not on BUSY state";
        return;
    }
    if (!hasCapability(phonecall, "transfer")) {
        qCCritical(lcPhonecallService)
            << "Can't transfer call because device doesn't have transfer capability";
        return;
    }
    // The held call is not named in the command, so there must be exactly one: with none there is
    // nobody to connect, and with two it would be unclear which is meant.
    if (m_calls->holdCallsCount() != 1) {
        qCCritical(lcPhonecallService) << "For attended transfer you need to have one call which is on HOLD";
        return;
    }
    auto transfer = QSharedPointer<qv::cmd::phone::Transfer>::create();
    transfer->setTarget(phonecall->channelForCurrentDevice());
    transfer->setDevice(deviceIdentifier(phonecall));
    m_connectionService->sendCommand(transfer, true);
}

// Differs from transferCall in the both flag and sets no prefix. Neither the call's state nor the
// device's capabilities are checked before sending.
void PhonecallService::transferBoth(data::call::Phonecall* phonecall, QString target)
{
    if (!phonecall)
        return;
    auto transfer = QSharedPointer<qv::cmd::base::Transfer>::create();
    transfer->setPhonecall(phonecall->id());
    transfer->setTarget(target);
    transfer->setBoth(true);
    m_connectionService->sendCommand(transfer, true);
}

// Joins the busy call and the held one on the phone. The calls get their conference state later,
// through channel events and checkConference, not here.
void PhonecallService::createConference(data::call::Phonecall* phonecall)
{
    if (!phonecall)
        return;
    if (phonecall->state() != Phonecall::Busy) {
        qCCritical(lcPhonecallService) << "Can't create conference for call which is not on BUSY state";
        return;
    }
    if (!hasCapability(phonecall, "conference")) {
        qCCritical(lcPhonecallService)
            << "Can't create conference call because device doesn't have conference capability";
        return;
    }
    // The command names nothing but the device, so the two parties have to be clear from the
    // states: this call busy and one other on hold.
    if (m_calls->holdCallsCount() != 1) {
        qCCritical(lcPhonecallService) << "For conference call er you need to have one call which is on HOLD";
        return;
    }
    // The last check is the one the user can act on, by ending the video, so it shows a toast
    // where the others just log.
    if (m_calls->hasAnyVideoInCall()) {
        Q_EMIT m_toastService->warning(lcPhonecallService(),
            tr("Can not create conference, video or screensharing is still active"),
            QStringLiteral("videoInCallActive"));
        return;
    }
    auto conference = QSharedPointer<qv::cmd::phone::Conference>::create();
    conference->setDevice(deviceIdentifier(phonecall));
    m_connectionService->sendCommand(conference, true);
}

void PhonecallService::sendDtmf(data::call::Phonecall* phonecall, QString dtmfDigits)
{
    if (!phonecall)
        return;
    if (phonecall->state() != Phonecall::Busy) {
        qCCritical(lcPhonecallService) << "Can't send DTMF for call which is not on BUSY state";
        return;
    }
    // No capability is asked for here, but the command needs the identifier of a device, so a call
    // that was never on the selected device cannot send digits.
    if (!phonecall->preferredDevice()) {
        qCCritical(lcPhonecallService) << "Can't send DMTF because device it's not valid";
        return;
    }
    auto dtmf = QSharedPointer<qv::cmd::phone::Dtmf>::create();
    dtmf->setChannel(phonecall->channelForCurrentDevice());
    dtmf->setDevice(deviceIdentifier(phonecall));
    dtmf->setDigits(dtmfDigits);
    m_connectionService->sendCommand(dtmf, false);
}

// Sends a new display name for the call's current channel. The answer is logged either way, and
// the call object itself is not changed.
void PhonecallService::sendCallerIdUpdate(PhonecallPtr call, const QString& name)
{
    if (!call) {
        qCDebug(lcPhonecallService) << "CallerID update failed, invalid call given!";
        return;
    }
    auto update = QSharedPointer<qv::cmd::base::CallerIdUpdate>::create();
    update->setChannel(call->channelForCurrentDevice());
    update->setName(name);
    auto* dispatcher = new IQDispatcher(m_connectionService);
    dispatcher->commandDispatcher.addListener<qv::cmd::base::Success>(
        [](const qv::cmd::base::Success& success) {
            qCInfo(lcPhonecallService).noquote() << "CallerID update success: " << success.message();
        });
    dispatcher->commandDispatcher.addListener<qv::cmd::base::Failure>(
        [](const qv::cmd::base::Failure& failure) {
            qCCritical(lcPhonecallService).noquote() << "CallerID update failed: " << failure.message();
        });
    dispatcher->sendCommand(update, false);
}

} // namespace service
