/*
 * Creates the vendor integrations in init() and decides when each one is enabled. USB changes,
 * changed offers, a newly selected device and a changed choice restart one single-shot timer, and
 * when it fires onUsbDevicesChanged() enables the attached, offered integrations in the Auto
 * state. An integration's enabledChanged then connects or cuts its buttons and call signals. Calls
 * come in through onNewPhonecall(), wait there until they are on the softphone, and go on to
 * processCall(), which reports their states. The setters for libraries, addresses and the hidraw
 * root only count before init().
 */
#include "service/headset/HeadsetService.h"

#include "data/account/Account.h"
#include "data/call/PhonecallList.h"
#include "data/device/Device.h"
#include "data/device/DeviceList.h"
#include "platform/factory/DeviceAccess.h"
#include "platform/jabra/JabraSdk.h"
#include "platform/kuando/AbstractKuandoNative.h"
#include "service/call/CallControlService.h"
#include "service/headset/AbstractHeadset.h"
#include "service/headset/HidrawHeadset.h"
#include "service/headset/HidrawHeadsetDriver.h"
#include "service/headset/JabraHeadset.h"
#include "service/headset/KuandoBusylight.h"
#include "service/headset/PolyHeadset.h"
#include "service/headset/SennheiserHeadset.h"
#include "service/headset/SupportedHeadsets.h"
#include "service/headset/YealinkHeadset.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "service/usb/UsbMonitor.h"

#include <QCommandLineOption>
#include <QLoggingCategory>
#include <QWeakPointer>

#include <algorithm>
#include <optional>

Q_LOGGING_CATEGORY(lcHeadsetService, "service.HeadsetService")

namespace service {

using data::call::Phonecall;
using data::call::PhonecallPtr;
using headset::AbstractHeadset;

namespace {

const QString kDisableOption = QStringLiteral("disableHeadsetSupport");
const QString kDisableEnv = QStringLiteral("HEADSET_SUPPORT_DISABLED");
const QString kLogSennheiserOption = QStringLiteral("logSennheiserMessages");
const QString kLogPolyOption = QStringLiteral("logPolyMessages");
const QString kEnablingFailedTag = QStringLiteral("HeadsetEnablingFailed");
const QString kKuandoToastTag = QStringLiteral("KuandoToast");
const QString kKuandoName = QStringLiteral("Kuando Busylight");
const QString kAuto = QStringLiteral("auto");
const QString kIgnore = QStringLiteral("ignore");

// The call is the user's softphone's: never a call of another of the user's devices, nor one
// that no device has taken yet.
bool onSoftphone(const PhonecallPtr& call)
{
    // A null call gives a null device here, so the answer is false and the caller needs no test of
    // its own.
    const data::DevicePtr device = call ? call->preferredDevice() : data::DevicePtr();
    return device && device->isSoftphone();
}

} // namespace

struct HeadsetService::Private
{
    headset::SupportedHeadsets headsets;
    // Null until init(), so checkIgnoredVendors() and the configuration pass need init() to have
    // run.
    QSharedPointer<service::UsbMonitor> usbMonitor;
    QSharedPointer<service::SettingsStore> settings;
    // Stays null where no toast service is registered; the toast helpers test it before each use.
    QSharedPointer<ToastService> toasts;
    QSharedPointer<CallControlService> callControl;
    // The connections of each enabled integration: its buttons and the six call signals.
    QHash<uint16_t, QList<QMetaObject::Connection>> enabledConnections;
    // Devices whose followMeChanged is already connected. The QPointers turn null when a device
    // goes, so the list never keeps one alive.
    QList<QPointer<data::Device>> followedDevices;
    // Held from the setter until init() moves it into the integration, and null from then on.
    std::unique_ptr<kuando::AbstractKuandoNative> kuandoNative;
    std::unique_ptr<jabra::JabraSdk> jabraSdk;
    // Where the vendor applications listen, when not at their own addresses.
    QUrl polyHubUrl;
    QPair<QString, int> eposAddress;
    // Unset and empty differ: unset leaves a driver on the root it read from QV_HIDRAW_ROOT, while
    // an empty string makes it use /sys and /dev.
    std::optional<QString> hidrawRoot;
};

HeadsetService::HeadsetService(QObject* parent)
    : AbstractService(parent)
    , d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("HeadsetService"));
    // Each start() begins the wait anew, so a burst of changes ends in one pass: with 2000 ms,
    // changes at 0 and 1500 ms give a single pass at 3500 ms.
    m_configurationTimer.setSingleShot(true);
    m_configurationTimer.setInterval(2000);
}

HeadsetService::~HeadsetService()
{
    // The integrations go before the QObject base: none is left among its children then.
    d->headsets.clear();
}

void HeadsetService::configure()
{
    AbstractService::configure();
    // The options are only declared on the shared parser here; the disabling one is read in
    // init().
    QCommandLineParser* parser = service::SettingsStore::cmdLineParser();
    parser->addOption(QCommandLineOption(kDisableOption,
        QStringLiteral(
            "Set to true to disable automatic headset detection and controls. Via Environment: Set "
            "QV_HEADSET_SUPPORT_DISABLED to any value.")));
    parser->addOption(QCommandLineOption(kLogSennheiserOption,
        QStringLiteral(
            "Log all communication from and to Sennheiser HeadSetupApplication. Via Environment: Set "
            "QV_LOG_SENNHEISER_MESSAGES to any value.")));
    parser->addOption(QCommandLineOption(kLogPolyOption,
        QStringLiteral(
            "Log all communication from and to Poly / Plantronics Hub Application. Via Environment: "
            "Set QV_LOG_POLY_MESSAGES to any value.")));
}

void HeadsetService::init()
{
    AbstractService::init();
    service::Registry* registry = getRegistry();
    d->usbMonitor = registry->get<service::UsbMonitor>();
    d->settings = registry->get<service::SettingsStore>();
    d->callControl = registry->get<CallControlService>();
    // The toast service is optional, so the registry is asked first and the service works without
    // messages when there is none.
    if (registry->has<ToastService>())
        d->toasts = registry->get<ToastService>();

    data::Account* user = account();
    data::call::PhonecallList* calls = user->calls();
    connect(calls, &data::call::PhonecallList::newPhonecall, this, &HeadsetService::onNewPhonecall);
    // Signal to signal: a changed mute state goes straight on to phonecallMuted, which the enabled
    // integrations are connected to.
    connect(calls, &data::call::PhonecallList::mutedChanged, this, &HeadsetService::phonecallMuted);
    // The signal comes for other store states too; the choices can be restored only once the store
    // is ready.
    connect(user, &data::Account::storeStateChanged, this, [this, user] {
        if (user->storeState() == data::Account::StoreReady)
            onStoreReady();
    });
    connect(user, &data::Account::clearData, this, &HeadsetService::onClearData);

    // The Busylight is always there, also with the headsets switched off.
    addNewSupportedHeadset(QSharedPointer<headset::KuandoBusylight>::create(this, d->settings, d->usbMonitor,
        calls, d->kuandoNative ? std::move(d->kuandoNative) : platform::createKuandoNative()));

    connect(d->usbMonitor.data(), &service::UsbMonitor::devicesChanged, this,
        &HeadsetService::restartDeviceConfigurationTimer);
    const bool disabled = d->settings->isSet(kDisableOption, QString(), kDisableEnv);
    if (!disabled) {
        qCInfo(lcHeadsetService) << "headset support is enabled";
        auto epos
            = QSharedPointer<headset::SennheiserHeadset>::create(this, d->settings, d->usbMonitor, calls);
        // Address and root are set before the integration joins the list, so no pass can enable it
        // with the default ones.
        if (!d->eposAddress.first.isEmpty())
            epos->setAddress(d->eposAddress.first, d->eposAddress.second);
        if (d->hidrawRoot)
            epos->hidrawDriver()->setRoot(*d->hidrawRoot);
        addNewSupportedHeadset(epos);
        auto poly = QSharedPointer<headset::PolyHeadset>::create(this, d->settings, d->usbMonitor, calls);
        if (d->polyHubUrl.isValid())
            poly->setHubUrl(d->polyHubUrl);
        if (d->hidrawRoot)
            poly->hidrawDriver()->setRoot(*d->hidrawRoot);
        addNewSupportedHeadset(poly);
        addNewSupportedHeadset(QSharedPointer<headset::YealinkHeadset>::create(this, user, d->usbMonitor,
            registry->has<service::ToastService>() ? registry->get<service::ToastService>() : nullptr));
        // Jabra last: through its library where it is found (the look-up logs why not), else over
        // hidraw.
        std::unique_ptr<jabra::JabraSdk> sdk
            = d->jabraSdk ? std::move(d->jabraSdk) : platform::createJabraSdk();
        if (sdk) {
            addNewSupportedHeadset(QSharedPointer<headset::JabraHeadset>::create(
                this, calls, std::move(sdk), qgetenv("QV_JABRA_APP_ID")));
        } else {
            // It carries the same vendor id and name as the library's integration, so
            // headsetNamed() and the settings key work alike for both. Only jabra() tells them
            // apart, because its cast fails for this type and gives null.
            auto jabra = QSharedPointer<headset::HidrawHeadset>::create(this, calls,
                headset::JabraHeadset::VENDOR_ID, QStringLiteral("Jabra"),
                QStringList { QStringLiteral("Jabra") });
            if (d->hidrawRoot)
                jabra->driver()->setRoot(*d->hidrawRoot);
            addNewSupportedHeadset(jabra);
        }
    }

    connect(user->devices(), &data::DeviceList::selectedDeviceChanged, this,
        &HeadsetService::onSelectedDeviceChanged);
    // The signal follows each pass, also one that enabled nothing or stopped early to ask about a
    // Busylight.
    connect(&m_configurationTimer, &QTimer::timeout, this, [this] {
        onUsbDevicesChanged();
        Q_EMIT configurationPassDone();
    });

    // The store may have become ready before the connection above was made, and then no signal
    // would come. This stands after the integrations were added, since onStoreReady() walks their
    // list.
    if (user->storeState() == data::Account::StoreReady)
        onStoreReady();
}

void HeadsetService::stop()
{
    AbstractService::stop();
    // The enabled integrations are disabled but stay in the list; only the destructor drops them.
    onClearData();
}

headset::SupportedHeadsets* HeadsetService::supportedHeadsets() const
{
    return &d->headsets;
}

headset::KuandoBusylight* HeadsetService::kuando() const
{
    // Null before init() has added the Busylight, as the cast passes a null pointer through.
    return qobject_cast<headset::KuandoBusylight*>(d->headsets.findByName(kKuandoName).data());
}

void HeadsetService::setJabraSdk(std::unique_ptr<jabra::JabraSdk> sdk)
{
    d->jabraSdk = std::move(sdk);
}

void HeadsetService::setHidrawRoot(const QString& root)
{
    d->hidrawRoot = root;
}

void HeadsetService::setPolyHubUrl(const QUrl& url)
{
    d->polyHubUrl = url;
}

void HeadsetService::setEposAddress(const QString& host, int port)
{
    d->eposAddress = { host, port };
}

void HeadsetService::setKuandoNative(std::unique_ptr<kuando::AbstractKuandoNative> native)
{
    d->kuandoNative = std::move(native);
}

headset::AbstractHeadset* HeadsetService::headsetNamed(const QString& name) const
{
    return d->headsets.findByName(name).data();
}

headset::JabraHeadset* HeadsetService::jabra() const
{
    // The name alone is not enough: the hidraw integration is called Jabra as well, and the cast
    // gives null for it.
    return qobject_cast<headset::JabraHeadset*>(d->headsets.findByName(QStringLiteral("Jabra")).data());
}

QString HeadsetService::getToastTag(const AbstractHeadset* headset)
{
    // The Busylight has a tag of its own; other vendors get one built from the name, such as
    // HeadsetToast_Jabra.
    if (headset->vendorName() == kKuandoName)
        return kKuandoToastTag;
    return QStringLiteral("HeadsetToast_") + headset->vendorName();
}

QString HeadsetService::enablingFailedTag()
{
    return kEnablingFailedTag;
}

QString HeadsetService::settingsKey(uint16_t vendorId)
{
    // The id is written in decimal: vendor 0x1234 is stored under headset~4660.
    return QStringLiteral("headset~%1").arg(vendorId);
}

void HeadsetService::removeHeadsetToast(AbstractHeadset* headset)
{
    if (d->toasts && headset)
        d->toasts->removeByTag(getToastTag(headset));
}

void HeadsetService::removeEnablingFailedToasts()
{
    if (d->toasts)
        d->toasts->removeByTag(kEnablingFailedTag);
}

void HeadsetService::showInfo(const QString& message, const QString& tag)
{
    // Without a toast service the message is dropped.
    if (d->toasts)
        d->toasts->info(lcHeadsetService(), message, tag, 5000);
}

void HeadsetService::addNewSupportedHeadset(const QSharedPointer<AbstractHeadset>& headset)
{
    if (!headset)
        return;
    // The lambdas below capture this plain pointer. A shared pointer held by a connection of the
    // object itself would keep the integration alive for good.
    AbstractHeadset* h = headset.data();
    const QString name = h->vendorName();
    const uint16_t vendorId = h->vendorId();
    // The handlers that get the vendor id look the integration up in the list again, so they do
    // nothing for one that is not in it.
    connect(h, &AbstractHeadset::enabledStateChanged, this,
        [this, vendorId] { onHeadsetEnabledStateChanged(vendorId); });
    // An offer can change without a USB event at that moment, for instance when a hidraw node
    // appears later than its USB device, so it starts a pass of its own.
    connect(h, &AbstractHeadset::offeredChanged, this, &HeadsetService::restartDeviceConfigurationTimer);
    connect(h, &AbstractHeadset::doIgnore, this, [this, vendorId] { onIgnore(vendorId); });
    connect(h, &AbstractHeadset::doConfigure, this, [this, h] { onConfigure(h); });
    connect(
        h, &AbstractHeadset::headsetAttached, this, &HeadsetService::onAttachDevice, Qt::UniqueConnection);
    connect(h, &AbstractHeadset::headsetDetached, this,
        [this, vendorId](const QString& deviceName) { onDetachDevice(deviceName, vendorId); });
    connect(h, &AbstractHeadset::enablingInProgress, this,
        [this, name] { showInfo(tr("Enabling support for %1, please wait").arg(name), name); });
    // The failure is handed to the views by signal, with the reason only; the longer explanation
    // is left out.
    connect(h, &AbstractHeadset::enablingFailed, this, [this, h](const QString& reason, const QString&) {
        Q_EMIT enablingFailed(h, reason);
        removeHeadsetToast(h);
    });
    connect(h, &AbstractHeadset::disablingFailed, this,
        [this, name](const QString& reason) { showInfo(reason, name); });
    connect(h, &AbstractHeadset::supportEnabled, this, [this, h, name, vendorId] {
        showInfo(tr("%1 support enabled").arg(name), name);
        // Records the choice the first time support is enabled. An existing value is left as it
        // is, and the presence of the key also tells the pass that a Busylight needs no question
        // any more.
        if (!d->settings->keyExists(settingsKey(vendorId)))
            d->settings->setString(settingsKey(vendorId), kAuto);
        // The message above is tagged with the bare vendor name and this removes the tag from
        // getToastTag(), so the question goes and the message stays.
        removeHeadsetToast(h);
    });
    connect(h, &AbstractHeadset::supportDisabled, this, [this, h, name] {
        removeEnablingFailedToasts();
        showInfo(tr("%1 support disabled").arg(name), name);
        removeHeadsetToast(h);
    });
    // The connections are made or cut before enabledStatesChanged goes out, so its listeners find
    // the integration already wired to the calls, or already cut off.
    connect(h, &AbstractHeadset::enabledChanged, this, [this, h, vendorId] {
        removeEnablingFailedToasts();
        if (h->enabled())
            onHeadsetEnabled(vendorId);
        else
            onHeadsetDisabled(vendorId);
        Q_EMIT enabledStatesChanged();
    });
    d->headsets.addHeadset(headset);
}

void HeadsetService::onHeadsetEnabled(uint16_t vendorId)
{
    const auto headset = d->headsets.headset(vendorId);
    // A second set of connections would deliver each button press and each call signal twice, so
    // an integration that already has its set is left alone.
    if (!headset || d->enabledConnections.contains(vendorId))
        return;
    AbstractHeadset* h = headset.data();
    // Nothing is replayed: an integration enabled during a call hears only the signals sent from
    // now on. The hidraw driver makes up for that by reading the call list itself after it opens a
    // device.
    d->enabledConnections.insert(vendorId,
        {
            connect(h, &AbstractHeadset::hookButtonPressed, this, &HeadsetService::onHookButtonPressed),
            connect(h, &AbstractHeadset::holdButtonPressed, this, &HeadsetService::onHoldButtonPressed),
            connect(h, &AbstractHeadset::muteButtonPressed, this, &HeadsetService::onMuteButtonPressed),
            connect(this, &HeadsetService::phonecallAdded, h, &AbstractHeadset::onPhonecallAdded),
            connect(this, &HeadsetService::phonecallRinging, h, &AbstractHeadset::onPhonecallRinging),
            connect(this, &HeadsetService::phonecallHold, h, &AbstractHeadset::onPhonecallHold),
            connect(this, &HeadsetService::phonecallBusy, h, &AbstractHeadset::onPhonecallBusy),
            connect(this, &HeadsetService::phonecallFinished, h, &AbstractHeadset::onPhonecallFinished),
            connect(this, &HeadsetService::phonecallMuted, h, &AbstractHeadset::onPhonecallMuted),
        });
}

void HeadsetService::onHeadsetDisabled(uint16_t vendorId)
{
    // take() also removes the entry, which lets the next onHeadsetEnabled() connect again. For a
    // vendor without an entry it returns an empty list and the loop does nothing.
    for (const QMetaObject::Connection& connection : d->enabledConnections.take(vendorId))
        disconnect(connection);
}

void HeadsetService::onStoreReady()
{
    for (const auto& headset : d->headsets.headsets()) {
        // A missing key counts as auto, while a stored value other than auto counts as ignore.
        const QString value = d->settings->getValue(settingsKey(headset->vendorId()), kAuto).toString();
        headset->setEnabledState(value == kAuto ? AbstractHeadset::Auto : AbstractHeadset::Ignore);
    }
    m_configurationTimer.start();
}

void HeadsetService::restartDeviceConfigurationTimer()
{
    // Restarts a wait that is already running, so the pass comes a full interval after the last
    // change.
    m_configurationTimer.start();
}

bool HeadsetService::checkIgnoredVendors() const
{
    const QSet<uint16_t> attached = d->usbMonitor->attachedVendors();
    for (const auto& headset : d->headsets.headsets()) {
        // The Busylight is left out because the question is about headsets. One attached vendor in
        // the Ignore state is enough for true.
        if (headset->vendorName() != kKuandoName && attached.contains(headset->vendorId())
            && headset->enabledState() == AbstractHeadset::Ignore)
            return true;
    }
    return false;
}

void HeadsetService::onUsbDevicesChanged()
{
    const QSet<uint16_t> attached = d->usbMonitor->attachedVendors();
    for (const auto& headset : d->headsets.headsets()) {
        // All three must hold: a device of the vendor on USB, the Auto state, and an offer from
        // the integration itself. The pass only enables; disabling comes from a detached device,
        // from Ignore or from cleared data.
        if (!attached.contains(headset->vendorId()) || headset->enabledState() != AbstractHeadset::Auto
            || !headset->isOffered())
            continue;
        // The missing key marks the first time. Enabling stores auto and ignoring stores ignore,
        // and while either is stored the question does not come up.
        if (headset->vendorName() == kKuandoName
            && !d->settings->keyExists(settingsKey(headset->vendorId()))) {
            // A Busylight seen for the first time asks the user first.
            Q_EMIT newBusylightDetected(headset.data());
            return;
        }
        // Passes run often, so one that is already enabled must not be started again.
        if (!headset->enabled())
            headset->doEnable();
    }
}

void HeadsetService::onAttachDevice(const QString& deviceName)
{
    // The empty tag means that removing toasts by vendor tag or failure tag does not aim at this
    // message.
    showInfo(tr("Headset attached: %1").arg(deviceName), QString());
}

void HeadsetService::onDetachDevice(const QString& deviceName, uint16_t vendorId)
{
    showInfo(deviceName.isEmpty() ? tr("Headset detached.") : tr("Headset detached: %1").arg(deviceName),
        QString());
    // The state is checked when the delay ends, not now. A headset pulled out at 0 ms and plugged
    // in again at 1500 ms is attached at 2000 ms, and support stays on. The same goes for a vendor
    // with a second headset still connected.
    QTimer::singleShot(m_detachDelayMs, this, [this, vendorId] {
        const auto headset = d->headsets.headset(vendorId);
        if (headset && !headset->hasAttachedDevice())
            headset->doDisable();
    });
}

void HeadsetService::onConfigure(AbstractHeadset* headset)
{
    // The popup opens first: it follows the enabling, which may end before doEnable() returns.
    Q_EMIT configurationRequested(headset);
    // Asking to configure counts as consent, so an integration that was ignored goes back to Auto.
    // One that is not in the list is left untouched.
    if (d->headsets.contains(headset->vendorId())) {
        if (!headset->enabled())
            headset->doEnable();
        headset->setEnabledState(AbstractHeadset::Auto);
    }
}

void HeadsetService::onIgnore(uint16_t vendorId)
{
    const auto headset = d->headsets.headset(vendorId);
    if (!headset)
        return;
    // The choice is stored directly, so it is kept even if the integration was in the Ignore state
    // already and nothing changes below.
    d->settings->setString(settingsKey(vendorId), kIgnore);
    if (headset->enabled())
        headset->doDisable();
    headset->setEnabledState(AbstractHeadset::Ignore);
}

void HeadsetService::onHeadsetEnabledStateChanged(uint16_t vendorId)
{
    const auto headset = d->headsets.headset(vendorId);
    if (!headset)
        return;
    if (headset->enabledState() == AbstractHeadset::Ignore) {
        // Ignore takes effect at once, whereas the other branch waits for the delayed pass to
        // enable the integration.
        if (headset->enabled())
            headset->doDisable();
        d->settings->setString(settingsKey(vendorId), kIgnore);
        removeEnablingFailedToasts();
    } else {
        // Deleting the key is enough to store Auto, because onStoreReady() reads a missing key
        // that way; supportEnabled writes it out again once enabling has worked.
        d->settings->deleteAny(settingsKey(vendorId));
        m_configurationTimer.start();
    }
}

void HeadsetService::onSelectedDeviceChanged()
{
    const data::DevicePtr device = account()->devices()->selectedDevice();
    // No device may be selected, and a user may go from A to B and back to A. The list keeps A
    // from being connected twice; devices stay followed after the selection has moved on.
    if (device && !d->followedDevices.contains(device.data())) {
        d->followedDevices.append(device.data());
        connect(device.data(), &data::Device::followMeChanged, this,
            &HeadsetService::restartDeviceConfigurationTimer);
    }
    m_configurationTimer.start();
}

void HeadsetService::onClearData()
{
    for (const auto& headset : d->headsets.headsets()) {
        // Only the running integrations are stopped; their Auto or Ignore state and the stored
        // choices are not touched here.
        if (headset->enabled())
            headset->doDisable();
    }
}

void HeadsetService::onNewPhonecall(PhonecallPtr call)
{
    if (!call)
        return;
    // The call has to be on the softphone and that device must not report follow-me as off; a call
    // without a device fails the test.
    const auto takesOver = [](const PhonecallPtr& c) {
        const data::DevicePtr device = c->preferredDevice();
        return device && device->isSoftphone() && !device->isFollowMeOff();
    };
    if (takesOver(call)) {
        processCall(call);
        return;
    }
    // Waits until the call moves to the softphone; the watcher goes with the call.
    auto* watcher = new QObject(call.data());
    // A strong pointer captured by a connection of the call itself would keep the call alive, and
    // the watcher with it.
    const QWeakPointer<Phonecall> weak = call;
    connect(call.data(), &Phonecall::preferredDeviceChanged, watcher, [this, weak, watcher, takesOver] {
        const PhonecallPtr c = weak.toStrongRef();
        if (!c || !takesOver(c))
            return;
        // The watcher is deleted only later, by the event loop. Cutting its connection first keeps
        // another device change in between from processing the call twice, which would announce it
        // twice and double its state signals.
        QObject::disconnect(c.data(), nullptr, watcher, nullptr);
        watcher->deleteLater();
        processCall(c);
    });
}

void HeadsetService::processCall(PhonecallPtr call)
{
    // Asks for less than onNewPhonecall() does: follow-me plays no part here, only that the call
    // exists and is on the softphone.
    if (!call || !onSoftphone(call)) {
        qCWarning(lcHeadsetService) << "Can't process phonecall where active device is not softphone";
        return;
    }
    // Id and direction are copied now so that the finished handler needs no access to the call and
    // holds no pointer to it.
    const qint64 id = call->id();
    const bool outgoing = call->outbound();
    connect(call.data(), &Phonecall::finished, this,
        [this, id, outgoing] { Q_EMIT phonecallFinished(id, outgoing); });
    const QWeakPointer<Phonecall> weak = call;
    connect(call.data(), &Phonecall::stateChanged, this, [this, weak] {
        const PhonecallPtr c = weak.toStrongRef();
        // With several calls only the one that call control picks for the headset is reported. If
        // that is call 7, a state change of call 8 sends nothing.
        const PhonecallPtr active = d->callControl->headsetCall();
        if (c && active && active->id() == c->id())
            updatePhonecallState();
    });
    // Announced after the connections are in place, so a state change set off by a listener is not
    // missed.
    Q_EMIT phonecallAdded(call);
}

void HeadsetService::updatePhonecallState()
{
    // Asked anew, because the call to report can differ from the one whose state changed; with
    // none there is nothing to tell.
    const PhonecallPtr call = d->callControl->headsetCall();
    if (!call)
        return;
    switch (call->state()) {
    case Phonecall::Busy:
        Q_EMIT phonecallBusy(call);
        break;
    case Phonecall::Ringing:
        Q_EMIT phonecallRinging(call);
        break;
    case Phonecall::Hold:
        Q_EMIT phonecallHold(call);
        break;
    // Other states have no signal of their own here; the end of a call is reported by the
    // connection made in processCall().
    default:
        break;
    }
}

void HeadsetService::onHookButtonPressed()
{
    // The integrations share this slot and the sender is not passed on: what a press means depends
    // on the calls, and call control decides that.
    d->callControl->press(CallControlService::Press::HeadsetHook);
}

void HeadsetService::onHoldButtonPressed()
{
    d->callControl->press(CallControlService::Press::HeadsetHold);
}

void HeadsetService::onMuteButtonPressed()
{
    d->callControl->press(CallControlService::Press::HeadsetMute);
}

} // namespace service
