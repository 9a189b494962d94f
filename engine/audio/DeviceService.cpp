/*
 * Keeps two device lists in step with the system, one from the SIP stack and one from Qt, and
 * announces the differences. Device notifications, timers and stack readiness lead to
 * refreshDevices(), which asks a ready stack to reload and goes on in onStackDevices() when the
 * answer comes, or goes straight to finishRefresh() when no stack is ready. finishRefresh()
 * rescans Qt's outputs, emits devicesRefreshed() and has the softphone restart its transmission.
 * Stack devices are identified by caption and direction, because their index can change from one
 * scan to the next; Qt devices by their description.
 */
#include "engine/audio/DeviceService.h"

#include "base.pb.h"
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/device/DeviceList.h"
#include "device.pb.h"
#include "engine/ZkSoftphone.h"
#include "message.pb.h"
#include "platform/AudioDeviceWatcher.h"
#include "platform/factory/Platform.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/store/registry/Registry.h"
#include "sipstack/SipStack.h"

#include <QAudioDevice>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QSet>

namespace service {

namespace {
Q_LOGGING_CATEGORY(lcDeviceService, "service.DeviceService")

using DeviceKey = QPair<QString, bool>;

// Aggregate devices of other systems' sound layers are never offered.
const QByteArray aggregateName = QByteArrayLiteral("VPAUAggregateAudioDevice");

enum Capability : quint32 {
    CanRecord = 1,
    CanPlay = 2,
};
} // namespace

DeviceService::DeviceService(QObject* parent)
    : AbstractService(parent)
    , m_audioDeviceFactory([](int pjid, bool isSpeaker, data::AudioDeviceInfo& info) {
        return data::AudioDevicePtr::create(pjid, info, isSpeaker, data::AudioDevice::Unknown);
    })
    , m_requestSender([](qv::proto::message::ClientMessage&) {
        qCDebug(lcDeviceService) << "No connection to the server: the preferred device is not sent";
    })
{
    m_debounceTimer.setSingleShot(true);
    m_debounceTimer.setInterval(500);
    connect(&m_debounceTimer, &QTimer::timeout, this, &DeviceService::refreshDevices);
    m_lateScanTimer.setSingleShot(true);
    m_lateScanTimer.setInterval(2000);
    connect(&m_lateScanTimer, &QTimer::timeout, this, [this] {
        if (!m_pjReady && !m_qtScanned)
            refreshDevices();
    });
}

DeviceService::~DeviceService() = default;

void DeviceService::setDeviceWatcher(std::unique_ptr<platform::AudioDeviceWatcher> watcher)
{
    // m_watcherSet tells a null watcher passed on purpose from none passed at all; init() creates
    // the platform's watcher only in the second case.
    m_watcher = std::move(watcher);
    m_watcherSet = true;
}

void DeviceService::init()
{
    AbstractService::init();
    qRegisterMetaType<data::AudioDevicePtr>("AudioDevicePtr");
    Registry* registry = getRegistry();
    // With a softphone in the registry the first scan waits for pjSipReady; without one the Qt
    // list is filled at once, which also keeps the late scan from starting.
    if (registry && registry->has<qv::ZkSoftphone>()) {
        m_softphone = registry->get<qv::ZkSoftphone>();
        connect(m_softphone.data(), &qv::ZkSoftphone::pjSipReady, this, &DeviceService::onPjReady);
        connect(m_softphone.data(), &qv::ZkSoftphone::pjSipShutdown, this, &DeviceService::onPjShutdown);
    } else {
        refreshQtDevices();
    }

    data::Account* user = account();
    connect(user->devices(), &data::DeviceList::selectedDeviceChanged, this,
        &DeviceService::onSelectedDeviceChanged);
    connect(user, &data::Account::connectionStateChanged, this, [this, user] {
        if (user->connectionState() != data::Account::ConnectionSyncing)
            return;
        onSelectedDeviceChanged();
        // Without a running SIP stack nothing lists the playback devices for the tones: they are
        // listed a while after the start (the list loads Qt Multimedia's back-end, which the start
        // of the main view does not wait for).
        if (!m_pjReady && !m_qtScanned)
            m_lateScanTimer.start();
    });
    connect(user->environment(), &data::Environment::isRdpModeChanged, this, &DeviceService::refreshDevices);
    // A sender given through setRequestSender() takes precedence. The one built here holds a
    // shared pointer to the connection service, which keeps that service alive as long as the
    // sender exists.
    if (!m_requestSenderSet && registry && registry->has<ConnectionService>()) {
        QSharedPointer<ConnectionService> connection = registry->get<ConnectionService>();
        m_requestSender = [connection](qv::proto::message::ClientMessage& message) {
            // Deletes itself when the request ends.
            auto* dispatcher = new ServerMessageDispatcher(connection);
            const QString name = QString::fromStdString(message.setpreferreddevicerequest().name());
            dispatcher->messageListener.addListener<qv::proto::device::SetPreferredDeviceResponse>(
                qv::proto::message::ServerMessage::kSetPreferredDeviceResponse,
                std::function<void(const qv::proto::device::SetPreferredDeviceResponse&)>(
                    [](const qv::proto::device::SetPreferredDeviceResponse&) {}));
            dispatcher->messageListener.addListener<qv::proto::base::Failure>(
                qv::proto::message::ServerMessage::kFailure,
                std::function<void(const qv::proto::base::Failure&)>(
                    [name](const qv::proto::base::Failure& failure) {
                        qCWarning(lcDeviceService) << "SetPreferredDeviceRequest failed for" << name
                                                   << "Message:" << QString::fromStdString(failure.message());
                    }));
            dispatcher->sendMessage(message);
        };
    }

    if (!m_watcherSet)
        m_watcher = platform::createAudioDeviceWatcher();
    if (m_watcher) {
        connect(m_watcher.get(), &platform::AudioDeviceWatcher::devicesChanged, this,
            &DeviceService::startRefreshDevicesDebounceTimer);
        m_watcher->start();
    }
}

void DeviceService::stop()
{
    // If the stack was ready, listeners still get audioDeviceRemoved for each stack device here;
    // the Qt devices stay listed.
    onPjShutdown();
    // No rescans while the program quits.
    m_debounceTimer.stop();
    m_lateScanTimer.stop();
    m_watcher.reset();
    AbstractService::stop();
}

qv::ZkSoftphone* DeviceService::softphone() const
{
    return m_softphone.data();
}

qv::SipStack* DeviceService::sipStack() const
{
    return m_softphone ? m_softphone->sipStack() : nullptr;
}

void DeviceService::startRefreshDevicesDebounceTimer()
{
    qCDebug(lcDeviceService) << "startRefreshDevicesDebounceTimer";
    // start() on a running timer begins the wait anew: with the 500 ms default, reports at 0, 300
    // and 600 ms give one rescan at 1100 ms.
    m_debounceTimer.start();
}

void DeviceService::onPjReady()
{
    m_pjReady = true;
    // The stack can become ready again after a shutdown; a second connection to the same stack
    // would deliver each list twice.
    if (qv::SipStack* stack = sipStack())
        connect(stack, &qv::SipStack::audioDevicesChanged, this, &DeviceService::onStackDevices,
            Qt::UniqueConnection);
    qCDebug(lcDeviceService) << "Pjsip is ready, refreshing audio devices";
    refreshDevices();
}

void DeviceService::onPjShutdown()
{
    // A second call does nothing: stop() comes here even if pjSipShutdown already did the work.
    if (!m_pjReady)
        return;
    m_pjReady = false;
    // An answer to a reload still under way is dropped by onStackDevices() once this is false.
    m_refreshPending = false;
    qCDebug(lcDeviceService) << "Shutdown audio devices";
    // removePjAudioDevice() changes m_pjAudioDevices, so the keys are collected first and the
    // devices looked up one at a time.
    QList<DeviceKey> snapshot;
    for (const data::AudioDevicePtr& device : std::as_const(m_pjAudioDevices))
        snapshot.append({ device->caption(), device->isSpeaker() });
    for (const DeviceKey& key : std::as_const(snapshot))
        removePjAudioDevice(findAudioDevice(key.first, key.second));
}

void DeviceService::refreshDevices()
{
    qCDebug(lcDeviceService) << "Rescanning audio devices";
    qv::SipStack* stack = sipStack();
    if (m_pjReady && stack) {
        // The stack answers with its new list; the rescan ends there.
        m_refreshPending = true;
        // The flag is already set here, so an answer given within this call is accepted too.
        stack->reloadAudioDevices();
        return;
    }
    qCDebug(lcDeviceService) << "Refreshing pj devices";
    qCDebug(lcDeviceService) << "pj not ready yet, aborting";
    finishRefresh(false);
}

void DeviceService::onStackDevices(const qv::SipAudioDeviceList& list)
{
    // Only the answer to the reload ends a rescan: a list sent before it may lack new devices.
    if (!m_refreshPending || !list.reloaded)
        return;
    // Cleared before the signals of the rescan, so that a slot sees isRefreshing() false and may
    // ask for a new rescan.
    m_refreshPending = false;
    finishRefresh(refreshPjDevices(list));
}

void DeviceService::finishRefresh(bool pjChanged)
{
    const bool qtChanged = refreshQtDevices();
    if (lcDeviceService().isDebugEnabled()) {
        qCDebug(lcDeviceService) << "----- Device rescan finished. Listing devices -----";
        qCDebug(lcDeviceService) << "-- PJSIP Audio Devices";
        for (const data::AudioDevicePtr& device : std::as_const(m_pjAudioDevices))
            qCDebug(lcDeviceService) << device;
        qCDebug(lcDeviceService) << "-- Qt Audio Devices";
        for (const data::AudioDevicePtr& device : std::as_const(m_qtAudioDevices))
            qCDebug(lcDeviceService) << device;
        qCDebug(lcDeviceService).noquote() << QString(51, QLatin1Char('-'));
    }
    // Emitted when both lists are up to date, and before the restart, so directly connected slots
    // can still choose devices with applyToEngine() first.
    Q_EMIT devicesRefreshed(qtChanged || pjChanged);
    if (qv::ZkSoftphone* engine = softphone())
        engine->restartTransmit();
}

QList<data::AudioDeviceInfo> DeviceService::infoFromStack(const qv::SipAudioDeviceList& list)
{
    // Yields exactly one record per stack device, invalid ones included: refreshPjDevices() uses
    // the position in this list as the pjid, so leaving one out would shift the indexes of those
    // after it.
    QList<data::AudioDeviceInfo> infos;
    for (const qv::SipAudioDevice& device : list.devices) {
        data::AudioDeviceInfo info;
        info.id = device.id.toUtf8();
        info.name = device.name.toUtf8();
        info.driver = device.driver.toUtf8().left(32);
        info.inputCount = device.canRecord ? 1 : 0;
        info.outputCount = device.canPlay ? 1 : 0;
        info.caps = (device.canRecord ? CanRecord : 0) | (device.canPlay ? CanPlay : 0);
        infos.append(info);
    }
    return infos;
}

bool DeviceService::refreshPjDevices(const qv::SipAudioDeviceList& list)
{
    // Works by mark and sweep: the keys known before the scan are noted, each device the list
    // still has is marked in seen, and noted keys without a mark are removed at the end. Devices
    // added during the scan are not in the snapshot and so cannot be swept.
    qCDebug(lcDeviceService) << "Refreshing pj devices";
    if (!m_pjReady) {
        qCDebug(lcDeviceService) << "pj not ready yet, aborting";
        return false;
    }
    bool changed = false;
    QList<DeviceKey> snapshot;
    for (const data::AudioDevicePtr& device : std::as_const(m_pjAudioDevices))
        snapshot.append({ device->caption(), device->isSpeaker() });

    QList<data::AudioDeviceInfo> infos = infoFromStack(list);
    qCDebug(lcDeviceService) << "Found " << infos.size() << " possible pj devices";
    QSet<DeviceKey> seen;
    // A known device keeps its object, so pointers held by listeners still refer to a listed
    // device, and only its index is updated: when the device at index 1 goes, the one at 3 may
    // come back as 2. If two entries give the same caption and direction, the second finds the
    // first's object and its index wins.
    const auto handle = [&](data::AudioDeviceInfo& info, int index, bool isSpeaker) {
        const QString caption = data::AudioDevice::captionFromInfo(info);
        if (const data::AudioDevicePtr device = findAudioDevice(caption, isSpeaker)) {
            if (device->pjid() != index)
                qCDebug(lcDeviceService) << "Updating pjid of device " << device->name()
                                         << " Old: " << device->pjid() << " New " << index;
            device->setPjid(index);
            changed = true;
            seen.insert({ caption, isSpeaker });
        } else if (const data::AudioDevicePtr added = addPjAudioDevice(index, isSpeaker, info)) {
            changed = true;
            seen.insert({ added->caption(), added->isSpeaker() });
        }
    };
    for (int i = 0; i < infos.size(); ++i) {
        data::AudioDeviceInfo& info = infos[i];
        if ((info.inputCount == 0 && info.outputCount == 0) || info.name.isEmpty()) {
            qCDebug(lcDeviceService) << "Skipping invalid pj device" << info.name;
            continue;
        }
        if (info.name.startsWith(aggregateName))
            continue;
        // A headset with both directions becomes two devices, a microphone and a speaker, which
        // share the index i.
        if (info.inputCount != 0)
            handle(info, i, false);
        if (info.outputCount != 0)
            handle(info, i, true);
    }
    for (const DeviceKey& key : std::as_const(snapshot)) {
        if (seen.contains(key))
            continue;
        removePjAudioDevice(findAudioDevice(key.first, key.second));
        changed = true;
    }
    return changed;
}

data::AudioDevicePtr DeviceService::addPjAudioDevice(int pjid, bool isSpeaker, data::AudioDeviceInfo& info)
{
    Q_ASSERT(m_audioDeviceFactory);
    const data::AudioDevicePtr device = m_audioDeviceFactory(pjid, isSpeaker, info);
    if (!device) {
        qCDebug(lcDeviceService) << "Could not create pj audio device" << info.name;
        return {};
    }
    m_pjAudioDevices.append(device);
    qCDebug(lcDeviceService) << (isSpeaker ? "Speaker Device added:" : "Microphone Device added:") << device;
    // The device is in the list and active before the signal, so a slot can find it with
    // findAudioDevice().
    device->setIsActive(true);
    Q_EMIT audioDeviceAdded(device);
    return device;
}

void DeviceService::removePjAudioDevice(const data::AudioDevicePtr& device)
{
    if (!device || device->isQAudioDevice())
        return;
    device->setIsActive(false);
    // During the signal the device is still listed. The argument must not be a reference to an
    // element of m_pjAudioDevices, since it is read again after removeAll(); the callers here pass
    // their own pointer.
    Q_EMIT audioDeviceRemoved(device);
    m_pjAudioDevices.removeAll(device);
    qCDebug(lcDeviceService) << (device->isSpeaker() ? "Speaker Device removed:"
                                                     : "Microphone Device removed:")
                             << device;
}

bool DeviceService::refreshQtDevices()
{
    m_qtScanned = true;
    m_lateScanTimer.stop();
    QSet<QString> known;
    for (const data::AudioDevicePtr& device : std::as_const(m_qtAudioDevices)) {
        if (device->isQAudioDevice())
            known.insert(device->caption());
    }
    // Example: with A and B known and Qt reporting B and C, present becomes {B}, added holds C,
    // and known minus present leaves A to be removed.
    QSet<QString> present;
    QList<data::AudioDevicePtr> added;
    for (const QAudioDevice& output : QMediaDevices::audioOutputs()) {
        if (output.id().startsWith(aggregateName + '-'))
            continue;
        if (known.contains(output.description())) {
            present.insert(output.description());
            continue;
        }
        added.append(data::AudioDevicePtr::create(output, QString(), data::AudioDevice::Unknown));
    }
    const QSet<QString> removedCaptions = known - present;
    QList<data::AudioDevicePtr> removed;
    for (auto it = m_qtAudioDevices.begin(); it != m_qtAudioDevices.end();) {
        // Compares the description with captions from known, so a Qt device's caption has to equal
        // its description.
        if (removedCaptions.contains((*it)->qtAudioDevice().description())) {
            removed.append(*it);
            it = m_qtAudioDevices.erase(it);
        } else {
            ++it;
        }
    }
    // By now the removed devices have left m_qtAudioDevices, while the added ones join it only
    // after their signals: a slot of audioDeviceAdded does not find the new device in
    // qtAudioDevices() yet.
    for (const data::AudioDevicePtr& device : std::as_const(removed)) {
        device->setIsActive(false);
        Q_EMIT audioDeviceRemoved(device);
    }
    for (const data::AudioDevicePtr& device : std::as_const(added)) {
        device->setIsActive(true);
        Q_EMIT audioDeviceAdded(device);
    }
    m_qtAudioDevices.append(added);
    qCDebug(lcDeviceService) << "refreshed qt devices. Added:" << added.size()
                             << "Removed:" << removedCaptions.size();
    return !added.isEmpty() || !removedCaptions.isEmpty();
}

data::AudioDevicePtr DeviceService::findAudioDevice(const QString& caption, bool isSpeaker) const
{
    // Searches the stack's devices only. The direction is part of the search because a headset is
    // listed twice under one caption.
    for (const data::AudioDevicePtr& device : m_pjAudioDevices) {
        if (device->caption() == caption && device->isSpeaker() == isSpeaker)
            return device;
    }
    return {};
}

data::AudioDevicePtr DeviceService::findQtAudioDevice(const data::AudioDevicePtr& device) const
{
    if (!device)
        return {};
    if (device->isQAudioDevice())
        return device;
    const QString name = device->name();
    for (const data::AudioDevicePtr& qt : m_qtAudioDevices) {
        // A name that begins with the other one also matches, so USB Headset finds USB Headset
        // Analog Stereo and the reverse. The first match in list order wins, even if a later one
        // has the equal caption.
        if (qt->caption() == device->caption() || qt->name().startsWith(name) || name.startsWith(qt->name()))
            return qt;
    }
    return {};
}

data::AudioDevicePtr DeviceService::findSpeaker() const
{
    for (const data::AudioDevicePtr& device : m_qtAudioDevices) {
        if (device->isSpeaker())
            return device;
    }
    return {};
}

void DeviceService::applyToEngine(const data::AudioDevicePtr& microphone, const data::AudioDevicePtr& speaker)
{
    qv::SipStack* stack = sipStack();
    if (!stack || !m_pjReady)
        return;
    const auto stackId = [](const data::AudioDevicePtr& device) {
        // A Qt device is passed as an empty id, like a null one. The id is used rather than the
        // index, which a rescan can change.
        return device && !device->isQAudioDevice() ? QString::fromUtf8(device->info().id) : QString();
    };
    stack->setAudioDevices(stackId(microphone), stackId(speaker));
}

void DeviceService::resetAudioDevices()
{
    qCDebug(lcDeviceService) << "resetAudioDevices";
    // Emptied without audioDeviceRemoved; the rescan knows no device then and announces each one
    // found as new, with a new object.
    m_pjAudioDevices.clear();
    m_qtAudioDevices.clear();
    refreshDevices();
}

void DeviceService::onSelectedDeviceChanged()
{
    const data::DevicePtr device = account()->devices()->selectedDevice();
    if (!device) {
        qCDebug(lcDeviceService) << "No device selected, will not update preferred device on the server";
        return;
    }
    // Before the connection syncs the request would only be refused; the start of syncing sends it.
    switch (account()->connectionStateValue()) {
    case data::Account::ConnectionSyncing:
    case data::Account::ConnectionFastForward:
    case data::Account::ConnectionNoEventReplication:
        break;
    default:
        qCDebug(lcDeviceService) << "Not connected, the preferred device is sent when syncing starts";
        return;
    }
    qv::proto::message::ClientMessage message;
    // A device with id 17 is sent as devices/device-17.
    message.mutable_setpreferreddevicerequest()->set_name(
        QStringLiteral("devices/device-%1").arg(device->id()).toStdString());
    m_requestSender(message);
}

} // namespace service
