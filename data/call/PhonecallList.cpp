/*
 * Keeps the user's live calls as rows of a list model and derives the answers about several calls
 * from them. addNewCall appends a call and ties its signals to those of the list; the call's own
 * finished signal later takes it out through removeCall. The questions are worked out from m_calls
 * at each request, whereas the mute and video flags are stored and announced when they flip.
 * Requests over several calls just emit the calls' request signals, so rows and states change when
 * the calls report back, which can happen while a loop still runs. State and device changes also
 * start a timer that looks for a conference.
 */
#include "data/call/PhonecallList.h"

#include "data/roster/SignedInUser.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcPhonecallList, "data.PhonecallList")

namespace data::call {

namespace {

constexpr int conferenceCheckDelayMs = 250;
constexpr int keepFinishedCallMs = 1000;

} // namespace

PhonecallList::PhonecallList(data::SignedInUser* account)
    : QAbstractListModel(account)
{
    // Registered by name so that the signals carrying a call can also be delivered through queued
    // connections, which look their argument types up at run time.
    qRegisterMetaType<data::call::PhonecallPtr>("data::call::PhonecallPtr");
    qRegisterMetaType<data::call::PhonecallQmlProxy>("data::call::PhonecallQmlProxy");
    if (account)
        connect(account, &data::SignedInUser::clearData, this, &PhonecallList::clear);
    // Mute belongs to the calls in progress: when the last one leaves it is switched off, so the
    // next call does not start muted. The signal also comes on state changes, hence the test for
    // an empty list.
    connect(this, &PhonecallList::callsCountChanged, this, [this] {
        if (m_calls.isEmpty() && m_muted)
            setMuted(false);
    });
    // Each start of a running timer begins the interval anew, so a burst of changes leads to one
    // check once they have been quiet for the delay. The check announces a conference and leaves
    // the calls' own flags to checkConference.
    m_updateTimer.setSingleShot(true);
    m_updateTimer.setInterval(conferenceCheckDelayMs);
    connect(&m_updateTimer, &QTimer::timeout, this, [this] {
        if (isInConference())
            Q_EMIT newConferenceCall();
    });
    connect(this, &PhonecallList::doDialVoicemailBox, this,
        [] { qCDebug(lcPhonecallList) << "dial voicemailbox"; });
}

PhonecallList::~PhonecallList() = default;

int PhonecallList::rowCount(const QModelIndex&) const
{
    return int(m_calls.size());
}

QVariant PhonecallList::data(const QModelIndex& index, int role) const
{
    // The roles of the item views (display, tool tip, ...) get no value: an empty call there would
    // break what those roles promise.
    if (role != PhonecallRole && role != ConferenceStateRole)
        return {};
    const int row = index.row();
    // An invalid index has row -1 and ends here too. The answer is a proxy around null, so a view
    // that reads its item gets null and not an undefined value.
    if (row < 0 || row >= m_calls.size())
        return QVariant::fromValue(PhonecallQmlProxy());
    if (role == ConferenceStateRole)
        return m_calls.at(row)->inConference();
    return QVariant::fromValue(PhonecallQmlProxy(m_calls.at(row)));
}

QHash<int, QByteArray> PhonecallList::roleNames() const
{
    return { { PhonecallRole, "phonecall" }, { ConferenceStateRole, "conferenceState" } };
}

// Appends the call as the last row, then announces it twice: newPhonecall at once, and
// newPhonecallInitialized when the call has its id, which for a call that arrives with one is
// immediately afterwards.
void PhonecallList::addNewCall(PhonecallPtr call)
{
    if (!call)
        return;
    const int row = int(m_calls.size());
    beginInsertRows(QModelIndex(), row, row);
    m_calls.append(call);
    endInsertRows();
    Q_EMIT callsCountChanged();

    Phonecall* raw = call.data();
    // The lambdas below live in connections of the call itself. A strong pointer in them would
    // make the call keep itself alive for good.
    const QWeakPointer<Phonecall> weak = call;
    // The strong reference taken here keeps the call alive while its own signal is being
    // delivered, even though removeCall drops the pointer held by the list.
    connect(raw, &Phonecall::finished, this, [this, weak] {
        const PhonecallPtr finishedCall = weak.toStrongRef();
        if (!finishedCall)
            return;
        removeCall(finishedCall);
        // The call outlives its row by a second, for those that still look at it.
        QTimer::singleShot(
            keepFinishedCallMs, finishedCall.data(), [finishedCall] { Q_UNUSED(finishedCall); });
    });
    // The count is the same after a state change, but isInConference depends on how many calls are
    // busy and has callsCountChanged as its notify signal.
    connect(raw, &Phonecall::stateChanged, this, &PhonecallList::callsCountChanged);
    connect(raw, &Phonecall::stateChanged, this, &PhonecallList::allCallsOnSameDeviceChanged);
    connect(raw, &Phonecall::stateChanged, this, &PhonecallList::callStatesChanged);
    connect(raw, &Phonecall::finished, this, &PhonecallList::callStatesChanged);
    connect(raw, &Phonecall::preferredDeviceChanged, this, &PhonecallList::allCallsOnSameDeviceChanged);
    connect(raw, &Phonecall::audioOnlyChanged, this, &PhonecallList::onAudioOnlyChanged);
    connect(raw, &Phonecall::inConferenceChanged, this, [this, weak] {
        // A removed call keeps its connections for as long as it lives, so it may report a change
        // when it has no row any more.
        const int callRow = int(m_calls.indexOf(weak.toStrongRef()));
        if (callRow < 0)
            return;
        // While checkConference sets every call, the rows change once, as one range.
        if (m_conferenceRows) {
            m_conferenceRows->first = std::min(m_conferenceRows->first, callRow);
            m_conferenceRows->second = std::max(m_conferenceRows->second, callRow);
            return;
        }
        // The base class has to be named because the list declares a dataChanged signal of its
        // own, without arguments, that hides the one the views listen to.
        Q_EMIT QAbstractItemModel::dataChanged(index(callRow), index(callRow), { ConferenceStateRole });
    });

    Q_EMIT newPhonecall(call);

    if (call->isTemporaryCall()) {
        // The watcher limits the connection to the first idInitialized: deleting it cuts the
        // connection. As a child of the call it also goes away with a call that never gets an id.
        auto* watcher = new QObject(raw);
        connect(raw, &Phonecall::idInitialized, watcher, [this, weak, watcher] {
            if (const PhonecallPtr initialized = weak.toStrongRef())
                Q_EMIT newPhonecallInitialized(initialized);
            watcher->deleteLater();
        });
    } else {
        Q_EMIT newPhonecallInitialized(call);
    }

    // Connected once, with the first call. This comes before the signals below, so that adding
    // this very call already starts the timer.
    if (!m_conferenceWatch) {
        m_conferenceWatch = true;
        // Restarted at once: a queued restart would post an event (and wake the event loop) for
        // every call's state change.
        connect(
            this, &PhonecallList::allCallsOnSameDeviceChanged, &m_updateTimer, qOverload<>(&QTimer::start));
    }
    Q_EMIT activeCallChanged();
    Q_EMIT allCallsOnSameDeviceChanged();
    Q_EMIT dataChanged();
}

// A call that has no row is ignored, null included, so a finished signal after clear() or a
// removeById with an unknown id changes nothing.
void PhonecallList::removeCall(const PhonecallPtr& call)
{
    const int row = int(m_calls.indexOf(call));
    if (row < 0)
        return;
    qCDebug(lcPhonecallList) << "Removing call id" << call->id();
    beginRemoveRows(QModelIndex(), row, row);
    m_calls.removeAt(row);
    endRemoveRows();
    Q_EMIT dataChanged();
    Q_EMIT callsCountChanged();
    Q_EMIT activeCallChanged();
    Q_EMIT allCallsOnSameDeviceChanged();
    // A video call that leaves no longer counts, whatever becomes of its streams afterwards.
    onAudioOnlyChanged();
}

void PhonecallList::removeById(qint64 id)
{
    removeCall(findPhonecall(id));
}

void PhonecallList::updateActiveCall(PhonecallPtr call)
{
    const int row = int(m_calls.indexOf(call));
    // Covers a call that is not in the list (-1) and one already in front (0); Qt does not accept
    // a move of a row onto its own place.
    if (row <= 0)
        return;
    beginMoveRows(QModelIndex(), row, row, QModelIndex(), 0);
    m_calls.move(row, 0);
    endMoveRows();
    // State still ranks before row in activeCall: with rows ringing, busy, moving the busy call to
    // the front leaves the ringing one active.
    Q_EMIT activeCallChanged();
}

void PhonecallList::clear()
{
    if (!m_calls.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, int(m_calls.size()) - 1);
        // The list is emptied before the calls are marked finished. A finished signal raised in
        // the loop then finds no row and cannot start a second removal inside this one, while the
        // taken copy keeps the calls alive. Temporary calls are dropped without being marked.
        const QList<PhonecallPtr> taken = std::exchange(m_calls, {});
        for (const PhonecallPtr& call : taken) {
            if (!call->isTemporaryCall())
                call->markFinished(false);
        }
        endRemoveRows();
    }
    Q_EMIT dataChanged();
    Q_EMIT callsCountChanged();
    Q_EMIT activeCallChanged();
    onAudioOnlyChanged();
}

void PhonecallList::checkConference()
{
    if (busyCallsCount() < 2)
        return;
    // The result goes to every call in the list, held and ringing ones included; two busy calls on
    // different devices set the flag to false.
    const bool sameDevice = allCallsOnSameDevice();
    // Starts as an empty range that the inConferenceChanged handler widens. With three calls it is
    // (3, -1); changes in rows 0 and 2 make it (0, 2), which also covers row 1. Without a change
    // the end stays -1 and nothing is emitted.
    std::pair<int, int> rows { int(m_calls.size()), -1 };
    m_conferenceRows = &rows;
    for (const PhonecallPtr& call : std::as_const(m_calls))
        call->setInConference(sameDevice);
    // The pointer refers to a local variable, so it must be cleared before returning; from here on
    // a change is again announced for its single row.
    m_conferenceRows = nullptr;
    rows.second = std::min(rows.second, int(m_calls.size()) - 1);
    if (rows.second >= rows.first)
        Q_EMIT QAbstractItemModel::dataChanged(
            index(rows.first), index(rows.second), { ConferenceStateRole });
}

// An empty device id accepts every call, even one without a preferred device. Otherwise the
// preferred device's id must match, not its name, which other methods here compare.
PhonecallPtr PhonecallList::activeCall(const QString& deviceId) const
{
    const auto onDevice = [&deviceId](const PhonecallPtr& call) {
        return deviceId.isEmpty() || (call->preferredDevice() && call->preferredDevice()->id() == deviceId);
    };
    if (m_calls.isEmpty())
        return {};
    if (m_calls.size() == 1)
        return onDevice(m_calls.first()) ? m_calls.first() : PhonecallPtr();
    // The state is the outer loop, so its rank decides first and the row only among calls of the
    // same state. With rows hold, busy, ringing the result is the third row.
    for (const Phonecall::PhoneStateType state : { Phonecall::Precall, Phonecall::Ringing, Phonecall::Busy,
             Phonecall::Hold, Phonecall::Hangup, Phonecall::Postcall }) {
        for (const PhonecallPtr& call : m_calls) {
            if (call->state() == state && onDevice(call))
                return call;
        }
    }
    return {};
}

PhonecallPtr PhonecallList::waitingCall() const
{
    // A single ringing call is not waiting behind another. With more calls, the one returned here
    // can also be the active call, as ringing ranks before busy there.
    if (m_calls.size() < 2)
        return {};
    for (const PhonecallPtr& call : m_calls) {
        if (call->state() == Phonecall::Ringing && !call->outbound())
            return call;
    }
    return {};
}

// Temporary calls share the id -1, so looking for -1 gives the first of them. Null when no call
// matches.
PhonecallPtr PhonecallList::findPhonecall(qint64 id) const
{
    for (const PhonecallPtr& call : m_calls) {
        if (call->id() == id)
            return call;
    }
    return {};
}

PhonecallPtr PhonecallList::findPhonecall(
    const Phonecall::PhoneStateType& state, const QString& deviceId) const
{
    for (const PhonecallPtr& call : m_calls) {
        if (call->state() != state)
            continue;
        if (deviceId.isEmpty() || (call->preferredDevice() && call->preferredDevice()->id() == deviceId))
            return call;
    }
    return {};
}

// The numbers are compared as plain text, so two spellings of the same number do not match.
PhonecallPtr PhonecallList::findPhonecall(const QString& number) const
{
    for (const PhonecallPtr& call : m_calls) {
        if (call->participantNumber() == number)
            return call;
    }
    return {};
}

QList<PhonecallPtr> PhonecallList::phonecallsByState(const Phonecall::PhoneStateType& state) const
{
    QList<PhonecallPtr> result;
    for (const PhonecallPtr& call : m_calls) {
        if (call->state() == state)
            result.append(call);
    }
    return result;
}

QList<PhonecallPtr> PhonecallList::conferenceCalls() const
{
    QList<PhonecallPtr> result;
    for (const PhonecallPtr& call : m_calls) {
        if (call->inConference())
            result.append(call);
    }
    return result;
}

QList<PhonecallPtr> PhonecallList::otherCalls(const QString& id) const
{
    // Text that is not a number becomes 0, and then every call with another id is returned.
    const qint64 number = id.toLongLong();
    QList<PhonecallPtr> result;
    for (const PhonecallPtr& call : m_calls) {
        if (call->id() != number)
            result.append(call);
    }
    return result;
}

int PhonecallList::callsCountForDevice(const QString& deviceName) const
{
    // A call without a preferred device has an empty device name and is counted when the given
    // name is empty.
    int count = 0;
    for (const PhonecallPtr& call : m_calls) {
        if (call->deviceName() == deviceName)
            ++count;
    }
    return count;
}

bool PhonecallList::hasCall(Phonecall::PhoneStateType state) const
{
    for (const PhonecallPtr& call : m_calls) {
        if (call->state() == state)
            return true;
    }
    return false;
}

bool PhonecallList::hasInboundRingingCall() const
{
    if (hasBusyCall())
        return false;
    for (const PhonecallPtr& call : m_calls) {
        if (!call->outbound() && call->state() == Phonecall::Ringing)
            return true;
    }
    return false;
}

bool PhonecallList::hasOutboundRingingCall() const
{
    for (const PhonecallPtr& call : m_calls) {
        if (call->outbound() && call->state() == Phonecall::Ringing)
            return true;
    }
    return false;
}

bool PhonecallList::hasGroupCall() const
{
    for (const PhonecallPtr& call : m_calls) {
        if (!call->isTemporaryCall() && call->isGroupCall())
            return true;
    }
    return false;
}

bool PhonecallList::hasSystemCall() const
{
    for (const PhonecallPtr& call : m_calls) {
        if (call->isSystemCall())
            return true;
    }
    return false;
}

bool PhonecallList::hasDoorbellCall() const
{
    for (const PhonecallPtr& call : m_calls) {
        if (call->isDoorbellCall())
            return true;
    }
    return false;
}

// True for an empty list as well, unlike allCallsOnSameDevice.
bool PhonecallList::allRinging() const
{
    for (const PhonecallPtr& call : m_calls) {
        if (call->state() != Phonecall::Ringing)
            return false;
    }
    return true;
}

bool PhonecallList::allCallsOnSameDevice() const
{
    if (m_calls.isEmpty())
        return false;
    // Devices are compared by name. Calls without a preferred device all have the empty name and
    // so count as being on the same one.
    const QString first = m_calls.first()->deviceName();
    for (const PhonecallPtr& call : m_calls) {
        if (call->deviceName() != first)
            return false;
    }
    return true;
}

// A call without a preferred device does not count against the softphone, and an empty list gives
// true.
bool PhonecallList::allCallsOnSoftphone() const
{
    for (const PhonecallPtr& call : m_calls) {
        if (call->preferredDevice() && !call->preferredDevice()->isSoftphone())
            return false;
    }
    return true;
}

bool PhonecallList::anyCallOnSoftphone() const
{
    for (const PhonecallPtr& call : m_calls) {
        if (call->preferredDevice() && call->preferredDevice()->isSoftphone())
            return true;
    }
    return false;
}

bool PhonecallList::isInConference() const
{
    // Two busy calls are enough, but every call must share the device: two busy ones on one device
    // and a held one on another are no conference.
    return busyCallsCount() >= 2 && allCallsOnSameDevice();
}

bool PhonecallList::isConferencePossible() const
{
    if (m_calls.size() != 2 || !allCallsOnSameDevice() || holdCallsCount() != 1 || busyCallsCount() != 1)
        return false;
    if (hasSystemCall() || hasDoorbellCall())
        return false;
    // One call is busy and the other held at this point, so this is the busy one; both are on the
    // device whose capability is asked.
    const PhonecallPtr active = activeCall(QString());
    return active && active->preferredDevice()
        && active->preferredDevice()->hasCapability(QStringLiteral("conference"));
}

// The first other call on a device of the same name, whatever its state. Null when the id is
// unknown or its call has no preferred device.
PhonecallPtr PhonecallList::transferCandidate(qint64 id) const
{
    const PhonecallPtr call = findPhonecall(id);
    if (!call || !call->preferredDevice())
        return {};
    const QString device = call->preferredDevice()->name();
    for (const PhonecallPtr& other : m_calls) {
        if (other->id() != id && other->deviceName() == device)
            return other;
    }
    return {};
}

QString PhonecallList::transferCandidateNameOrNumber() const
{
    const PhonecallPtr active = activeCall(QString());
    if (!active)
        return {};
    const PhonecallPtr candidate = transferCandidate(active->id());
    return candidate ? candidate->callDisplayName() : QString();
}

bool PhonecallList::attendedTransferAvailable() const
{
    const PhonecallPtr active = activeCall(QString());
    if (!active)
        return false;
    // Calls on other devices do not matter. A busy and a held call on one device plus a held call
    // on another still allow the transfer, whereas isConferencePossible demands exactly two calls
    // in all.
    QList<PhonecallPtr> onDevice;
    for (const PhonecallPtr& call : m_calls) {
        if (call->deviceName() == active->deviceName())
            onDevice.append(call);
    }
    if (onDevice.size() != 2)
        return false;
    const auto a = onDevice.at(0)->state();
    const auto b = onDevice.at(1)->state();
    return (a == Phonecall::Hold && b == Phonecall::Busy) || (a == Phonecall::Busy && b == Phonecall::Hold);
}

bool PhonecallList::canSwap() const
{
    // Two busy calls leave none to bring back. The states are not tested further, so a busy call
    // next to a ringing one passes too.
    if (m_calls.size() != 2 || busyCallsCount() == 2 || hasSystemCall())
        return false;
    return allCallsOnSoftphone();
}

void PhonecallList::setMuted(bool muted)
{
    if (m_muted == muted)
        return;
    m_muted = muted;
    Q_EMIT mutedChanged(muted);
}

void PhonecallList::setCallWaitingEnabled(bool enabled)
{
    if (m_callWaitingEnabled == enabled)
        return;
    m_callWaitingEnabled = enabled;
    Q_EMIT callWaitingEnabledChanged();
}

void PhonecallList::hangupAllCalls()
{
    qCDebug(lcPhonecallList) << "PhonecallList::hangupAllCalls()";
    // Ending a call removes it from m_calls, possibly while its request is being emitted. The copy
    // keeps the loop valid and the calls alive.
    const QList<PhonecallPtr> snapshot = m_calls;
    for (const PhonecallPtr& call : snapshot) {
        qCDebug(lcPhonecallList) << "hangup call:" << call->id();
        Q_EMIT call->doHangup();
    }
}

void PhonecallList::hangupOtherCalls(qint64 id)
{
    qCDebug(lcPhonecallList) << "PhonecallList::hangupOtherCalls()";
    const QList<PhonecallPtr> snapshot = m_calls;
    for (const PhonecallPtr& call : snapshot) {
        if (call->id() == id)
            continue;
        qCDebug(lcPhonecallList) << "hangup call:" << call->id();
        Q_EMIT call->doHangup();
    }
}

void PhonecallList::hangupAndAcceptPhonecallById(qint64 id)
{
    qCDebug(lcPhonecallList) << "PhonecallList::hangupAndAcceptPhonecallById()";
    auto* watcher = new QObject;
    // Connected before the hangups, since the other calls may leave while these are being
    // requested. With calls 5, 6 and 7 and id 7, the first departure leaves two calls and is
    // passed over; the second leaves one, and 7 is accepted if it is still there.
    connect(this, &PhonecallList::callsCountChanged, watcher, [this, id, watcher] {
        if (m_calls.size() > 1)
            return;
        if (const PhonecallPtr call = findPhonecall(id))
            Q_EMIT call->doAccept();
        watcher->deleteLater();
    });
    hangupOtherCalls(id);
}

void PhonecallList::holdOtherCalls(qint64 id)
{
    const QList<PhonecallPtr> snapshot = m_calls;
    for (const PhonecallPtr& call : snapshot) {
        if (call->id() != id)
            Q_EMIT call->doHold();
    }
}

void PhonecallList::swapCalls()
{
    const QList<PhonecallPtr> snapshot = m_calls;
    for (const PhonecallPtr& call : snapshot) {
        // Asks just for the return of the held calls; no hold is requested for the active one. The
        // active call is looked up anew each time because an earlier request may have changed the
        // states.
        if (call != activeCall(QString()) && call->state() == Phonecall::Hold)
            Q_EMIT call->doUnhold();
    }
}

// A transfer starts from a held call. A sole held call is transferred at once, a busy one is put
// on hold first, and a call in another state is refused with a warning.
void PhonecallList::switchDevice(QString target)
{
    const PhonecallPtr active = activeCall(QString());
    if (!active) {
        qCWarning(lcPhonecallList) << "No call found to switch device";
        return;
    }
    if (m_calls.size() == 1 && active->state() == Phonecall::Hold) {
        qCDebug(lcPhonecallList) << "Switch device, transfer to" << target;
        Q_EMIT active->doTransfer(target);
        return;
    }
    if (active->state() != Phonecall::Busy) {
        qCWarning(lcPhonecallList) << "Can not switch a call which is not busy";
        return;
    }
    const QWeakPointer<Phonecall> weak = active;
    // Connected before the hold is requested, so that a state change reported at once is not
    // missed. The connection serves one state change: if that is not to Hold, the switch is
    // dropped.
    connect(
        active.data(), &Phonecall::stateChanged, this,
        [weak, target] {
            const PhonecallPtr call = weak.toStrongRef();
            if (call && call->state() == Phonecall::Hold) {
                qCDebug(lcPhonecallList) << "Switch device, transfer to" << target;
                Q_EMIT call->doTransfer(target);
            }
        },
        Qt::SingleShotConnection);
    Q_EMIT active->doHold();
}

// Looks at all remaining calls, because one call turning to audio says nothing about the others.
// When one of two video calls leaves, the flag stays true without a signal; when the second
// leaves, it turns false and is announced.
void PhonecallList::onAudioOnlyChanged()
{
    bool video = false;
    for (const PhonecallPtr& call : std::as_const(m_calls)) {
        if (!call->audioOnly())
            video = true;
    }
    if (m_hasAnyVideoInCall == video)
        return;
    m_hasAnyVideoInCall = video;
    Q_EMIT hasAnyVideoInCallChanged();
}

} // namespace data::call
