#include "ui/audio/DesktopAudioController.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "engine/audio/DeviceService.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "ui/audio/AudioDeviceListModel.h"
#include "ui/audio/AudioDeviceListProxyModel.h"
#include "ui/audio/RingtoneListModel.h"
#include "ui/main/MainFormController.h"
#include "ui/toast/ToastController.h"
#include "util/audio/QtAudioPlayer.h"
#include "util/ui/Callback.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace ui {

namespace {
Q_LOGGING_CATEGORY(lcAudio, "service.DesktopAudioController")

const QString audioDevicesKey = QStringLiteral("client~audioDevices");
const QString handsfreeConfiguredKey = QStringLiteral("client~handsfreeConfigured");
const QString notificationtoneKey = QStringLiteral("audio~notificationtone");
const QString useDifferentRingtonesKey = QStringLiteral("audio~useDifferentRingtones");

const QString newDeviceTag = QStringLiteral("audioDeviceAdded");
const QString headsetErrorTag = QStringLiteral("HeadsetError");
const QString speakerInfoTag = QStringLiteral("SpeakerInfo");

QString silentTone()
{
    return QString::fromLatin1(DesktopAudioController::silent);
}

// The first present entry of a list.
data::AudioDevicePtr choiceOf(const AudioDeviceListModel* list)
{
    for (const data::AudioDevicePtr& device : list->allDevices()) {
        if (device->isActive())
            return device;
    }
    return {};
}

int activeCount(const AudioDeviceListModel* list)
{
    int count = 0;
    for (const data::AudioDevicePtr& device : list->allDevices())
        count += device->isActive() ? 1 : 0;
    return count;
}

QString captionOf(const data::AudioDevicePtr& device)
{
    return device ? device->caption() : QString();
}

// ".wav" files of a directory by name, ignoring case, as absolute paths.
QStringList wavFiles(const QString& directory)
{
    QStringList files;
    const QFileInfoList entries = QDir(directory).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        if (entry.absoluteFilePath().toLower().endsWith(QLatin1String(".wav")))
            files.append(entry.absoluteFilePath());
    }
    return files;
}
} // namespace

class DesktopAudioControllerPrivate
{
public:
    util::QtAudioPlayer* ringtonePlayer = nullptr;
    AudioDeviceListModel* microphones = nullptr;
    AudioDeviceListModel* speakers = nullptr;
    AudioDeviceListModel* ringtoneSpeakers = nullptr;
    AudioDeviceListModel* handsfreeMicrophones = nullptr;
    AudioDeviceListModel* handsfreeSpeakers = nullptr;
    AudioDeviceListProxyModel* microphonesProxy = nullptr;
    AudioDeviceListProxyModel* speakersProxy = nullptr;
    AudioDeviceListProxyModel* ringtoneSpeakersProxy = nullptr;
    AudioDeviceListProxyModel* handsfreeMicrophonesProxy = nullptr;
    AudioDeviceListProxyModel* handsfreeSpeakersProxy = nullptr;
    RingtoneListModel* ringtones = nullptr;
    RingtoneListModel* notificationtones = nullptr;

    data::AudioDevicePtr callSpeaker;
    data::AudioDevicePtr callMicrophone;
    data::AudioDevicePtr handsfreeMicrophone;
    data::AudioDevicePtr handsfreeSpeaker;
    data::AudioDevicePtr ringtoneSpeaker;

    // By DesktopAudioController::ToneKind.
    QString toneFiles[5];
    bool testing[5] = {};
    QString notificationtoneFile;
    bool useDifferentRingtones = false;
    bool isRinging = false;

    bool handsfree = false;
    bool handsfreeConfigured = false;
    QList<data::AudioDevicePtr> pendingNewDevices;
    // Nothing was stored at the start (a new installation): the first devices found are its
    // configuration, not new devices to ask about.
    bool firstDevices = false;
    util::ui::Callback* newDeviceCallback = nullptr;

    QTimer saveTimer;
    QTimer newDeviceToastTimer;
    QTimer speakerInfoTimer;
    QTimer ringingTimer;

    QString soundsDirectory = DesktopAudioController::defaultSoundsDirectory();

    QSharedPointer<service::DeviceService> deviceService;
    QSharedPointer<service::SettingsStore> settings;
    QSharedPointer<MainFormController> mainForm;
    QSharedPointer<ToastController> toasts;
};

namespace {
struct ToneKindInfo
{
    const char* key;
};
const ToneKindInfo toneKinds[5] = {
    { "audio~ringtone" },
    { "audio~ringtoneInternal" },
    { "audio~ringtoneExternal" },
    { "audio~ringtoneDoorbell" },
    { "audio~ringtoneTeam" },
};
QString toneKey(int kind)
{
    return QString::fromLatin1(toneKinds[kind].key);
}
} // namespace

DesktopAudioController::DesktopAudioController(QObject* parent)
    : AbstractController(parent)
    , d(std::make_unique<DesktopAudioControllerPrivate>())
{
    d->ringtonePlayer = new util::QtAudioPlayer(this);
    const auto makeList = [this](AudioDeviceListProxyModel** proxy) {
        auto* list = new AudioDeviceListModel(this);
        *proxy = new AudioDeviceListProxyModel(this);
        (*proxy)->setSourceModel(list);
        (*proxy)->sort(0, Qt::AscendingOrder);
        return list;
    };
    d->microphones = makeList(&d->microphonesProxy);
    d->speakers = makeList(&d->speakersProxy);
    d->ringtoneSpeakers = makeList(&d->ringtoneSpeakersProxy);
    d->handsfreeMicrophones = makeList(&d->handsfreeMicrophonesProxy);
    d->handsfreeSpeakers = makeList(&d->handsfreeSpeakersProxy);
    d->ringtones = new RingtoneListModel(this);
    d->notificationtones = new RingtoneListModel(this);
    d->newDeviceCallback = new util::ui::Callback(this);

    d->saveTimer.setSingleShot(true);
    d->saveTimer.setInterval(1000);
    d->newDeviceToastTimer.setSingleShot(true);
    d->newDeviceToastTimer.setInterval(500);
    d->speakerInfoTimer.setSingleShot(true);
    d->speakerInfoTimer.setInterval(500);
    d->ringingTimer.setSingleShot(true);
    d->ringingTimer.setInterval(500);
    connect(&d->saveTimer, &QTimer::timeout, this, [this] { saveDevicesToDb(false); });
    connect(&d->newDeviceToastTimer, &QTimer::timeout, this, &DesktopAudioController::showDevicesAddedToast);
    connect(d->newDeviceCallback, &util::ui::Callback::success, this,
        &DesktopAudioController::onNewDeviceAccepted);
    connect(&d->ringingTimer, &QTimer::timeout, this, &DesktopAudioController::onCallsCountChanged);
}

DesktopAudioController::~DesktopAudioController()
{
    // The player stops when it goes, after this object's own part is gone.
    d->ringtonePlayer->disconnect(this);
}

QString DesktopAudioController::defaultSoundsDirectory()
{
    return QDir::cleanPath(
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quvera/sounds"));
}

void DesktopAudioController::setSoundsDirectory(const QString& directory)
{
    d->soundsDirectory = directory;
}

QString DesktopAudioController::soundsDirectory() const
{
    return d->soundsDirectory;
}

void DesktopAudioController::setTimerIntervals(
    int saveMs, int newDeviceToastMs, int speakerInfoMs, int ringingMs)
{
    d->saveTimer.setInterval(saveMs);
    d->newDeviceToastTimer.setInterval(newDeviceToastMs);
    d->speakerInfoTimer.setInterval(speakerInfoMs);
    d->ringingTimer.setInterval(ringingMs);
}

void DesktopAudioController::initController()
{
    qRegisterMetaType<data::AudioDevicePtr>("AudioDevicePtr");
    qRegisterMetaType<data::AudioDevicePtr>("data::AudioDevicePtr");
    qRegisterMetaType<data::call::PhonecallPtr>("data::call::PhonecallPtr");
    data::Account* user = account();
    user->environment()->setDesktopAudioControllerAvailable(true);

    service::Registry* registry = getRegistry();
    d->deviceService = registry->get<service::DeviceService>();
    d->settings = registry->get<service::SettingsStore>();
    d->mainForm = registry->get<MainFormController>();

    const auto onList = [this](AudioDeviceListModel* list) {
        connect(
            list, &AudioDeviceListModel::listChanged, this,
            [this, list](data::AudioDevicePtr device) { onListChangedFor(list, device); },
            Qt::QueuedConnection);
    };
    onList(d->ringtoneSpeakers);
    onList(d->speakers);
    onList(d->microphones);
    onList(d->handsfreeMicrophones);
    onList(d->handsfreeSpeakers);

    d->toasts = registry->get<ToastController>();
    d->useDifferentRingtones = d->settings->getValueAsBool(useDifferentRingtonesKey, false);

    connect(d->deviceService.data(), &service::DeviceService::audioDeviceAdded, this,
        &DesktopAudioController::onDeviceAdded);
    connect(d->deviceService.data(), &service::DeviceService::audioDeviceRemoved, this,
        &DesktopAudioController::onDeviceRemoved);
    connect(d->deviceService.data(), &service::DeviceService::devicesRefreshed, this,
        &DesktopAudioController::onDevicesRefreshed);

    data::call::PhonecallList* calls = user->calls();
    connect(calls, &data::call::PhonecallList::newPhonecall, this, [this](data::call::PhonecallPtr call) {
        d->ringingTimer.start();
        connect(call.data(), &data::call::Phonecall::preferredDeviceChanged, this,
            [this] { d->ringingTimer.start(); });
    });
    connect(
        calls, &data::call::PhonecallList::callsCountChanged, this,
        [this] {
            onCallsCountHandsfree();
            d->ringingTimer.start();
        },
        Qt::QueuedConnection);

    connect(user, &data::Account::connectionStateChanged, this, [this, user] {
        if (user->connectionState() == data::Account::ConnectionFastForward)
            onDevicesRefreshed();
    });

    connect(d->ringtonePlayer, &util::QtAudioPlayer::started, this,
        &DesktopAudioController::onRingtonePlaybackStarted);
    connect(d->ringtonePlayer, &util::QtAudioPlayer::stopped, this,
        &DesktopAudioController::onRingtonePlaybackStopped);
    connect(d->ringtonePlayer, &util::QtAudioPlayer::playbackFailed, this,
        &DesktopAudioController::playbackFailed);

    connect(user->devices(), &data::DeviceList::selectedDeviceChanged, this,
        &DesktopAudioController::checkAvailableDevices, Qt::QueuedConnection);

    connect(&d->speakerInfoTimer, &QTimer::timeout, this, [this] {
        if (!d->callMicrophone || !d->callSpeaker)
            return;
        d->toasts->addCustomToast(lcAudio(), data::ui::Toast::Warning,
            tr("Using %1 as microphone and %2 as speaker")
                .arg(d->callMicrophone->caption(), d->callSpeaker->caption()),
            5000, QString(), speakerInfoTag, {}, false);
    });

    restoreDevices();
    // Devices that the service announced before this controller listened (services of one
    // priority start in no fixed order) take their places now.
    for (const data::AudioDevicePtr& device :
        d->deviceService->pjAudioDevices() + d->deviceService->qtAudioDevices())
        onDeviceAdded(device);
    setHandsfreeConfigured(d->settings->getValueAsBool(handsfreeConfiguredKey, false));
    // The tones are listed from the start, so that the settings offer them before the client is
    // online; the rescans and the start of the live phase list them again.
    rebuildTones();
}

void DesktopAudioController::restoreDevices()
{
    const QJsonObject stored = d->settings->getValueAsJson(audioDevicesKey);
    d->firstDevices = std::all_of(stored.constBegin(), stored.constEnd(),
        [](const QJsonValue& member) { return member.toArray().isEmpty(); });
    const struct
    {
        const char* member;
        AudioDeviceListModel* list;
        bool isSpeaker;
    } members[] = {
        { "ringtoneSpeakers", d->ringtoneSpeakers, true },
        { "speakers", d->speakers, true },
        { "microphones", d->microphones, false },
        { "handsfreeMicrophones", d->handsfreeMicrophones, false },
        { "handsfreeSpeakers", d->handsfreeSpeakers, true },
    };
    for (const auto& member : members) {
        const QJsonArray entries = stored.value(QLatin1String(member.member)).toArray();
        for (const QJsonValue& entry : entries) {
            const QJsonObject object = entry.toObject();
            const auto state = data::AudioDevice::ConfigurationState(
                object.value(QLatin1String("configurationState")).toInt(0));
            member.list->addDevice(data::AudioDevicePtr::create(
                object.value(QLatin1String("caption")).toString(), member.isSpeaker, state));
        }
    }
}

AudioDeviceListModel* DesktopAudioController::microphones() const
{
    return d->microphones;
}
AudioDeviceListModel* DesktopAudioController::speakers() const
{
    return d->speakers;
}
AudioDeviceListModel* DesktopAudioController::ringtoneSpeakers() const
{
    return d->ringtoneSpeakers;
}
AudioDeviceListModel* DesktopAudioController::handsfreeMicrophones() const
{
    return d->handsfreeMicrophones;
}
AudioDeviceListModel* DesktopAudioController::handsfreeSpeakers() const
{
    return d->handsfreeSpeakers;
}
AudioDeviceListProxyModel* DesktopAudioController::microphonesProxy() const
{
    return d->microphonesProxy;
}
AudioDeviceListProxyModel* DesktopAudioController::speakersProxy() const
{
    return d->speakersProxy;
}
AudioDeviceListProxyModel* DesktopAudioController::ringtoneSpeakersProxy() const
{
    return d->ringtoneSpeakersProxy;
}
AudioDeviceListProxyModel* DesktopAudioController::handsfreeMicrophonesProxy() const
{
    return d->handsfreeMicrophonesProxy;
}
AudioDeviceListProxyModel* DesktopAudioController::handsfreeSpeakersProxy() const
{
    return d->handsfreeSpeakersProxy;
}
RingtoneListModel* DesktopAudioController::ringtones() const
{
    return d->ringtones;
}
RingtoneListModel* DesktopAudioController::notificationtones() const
{
    return d->notificationtones;
}
util::QtAudioPlayer* DesktopAudioController::ringtonePlayer() const
{
    return d->ringtonePlayer;
}
data::AudioDevicePtr DesktopAudioController::callSpeaker() const
{
    return d->callSpeaker;
}
data::AudioDevicePtr DesktopAudioController::callMicrophone() const
{
    return d->callMicrophone;
}
data::AudioDevicePtr DesktopAudioController::handsfreeSpeaker() const
{
    return d->handsfreeSpeaker;
}
data::AudioDevicePtr DesktopAudioController::handsfreeMicrophone() const
{
    return d->handsfreeMicrophone;
}
data::AudioDevicePtr DesktopAudioController::ringtoneSpeaker() const
{
    return d->ringtoneSpeaker;
}
bool DesktopAudioController::handsfree() const
{
    return d->handsfree;
}
bool DesktopAudioController::handsfreeConfigured() const
{
    return d->handsfreeConfigured;
}
QString DesktopAudioController::ringtoneFile() const
{
    return d->toneFiles[int(ToneKind::Ringtone)];
}
QString DesktopAudioController::notificationtoneFile() const
{
    return d->notificationtoneFile;
}
bool DesktopAudioController::isTestingRingtone() const
{
    return d->testing[int(ToneKind::Ringtone)];
}
bool DesktopAudioController::isTestingInternalRingtone() const
{
    return d->testing[int(ToneKind::Internal)];
}
bool DesktopAudioController::isTestingExternalRingtone() const
{
    return d->testing[int(ToneKind::External)];
}
bool DesktopAudioController::isTestingTeamRingtone() const
{
    return d->testing[int(ToneKind::Team)];
}
bool DesktopAudioController::isTestingDoorbellRingtone() const
{
    return d->testing[int(ToneKind::Doorbell)];
}
bool DesktopAudioController::useDifferentRingtones() const
{
    return d->useDifferentRingtones;
}
bool DesktopAudioController::isRinging() const
{
    return d->isRinging;
}

bool DesktopAudioController::sameDevice() const
{
    if (!d->callSpeaker || !d->callMicrophone)
        return false;
    return d->callSpeaker->caption().mid(8) == d->callMicrophone->caption().mid(8);
}

// ---- Device choice ----

void DesktopAudioController::updateSpeaker()
{
    setCallSpeaker(choiceOf(d->speakers));
}

void DesktopAudioController::updateMicrophone()
{
    setCallMicrophone(choiceOf(d->microphones));
}

void DesktopAudioController::updateRingtoneSpeaker()
{
    setRingtoneSpeaker(choiceOf(d->ringtoneSpeakers));
}

void DesktopAudioController::updateHandsfreeSpeaker()
{
    const data::AudioDevicePtr choice = choiceOf(d->handsfreeSpeakers);
    const bool changed = choice != d->handsfreeSpeaker;
    d->handsfreeSpeaker = choice;
    // In handsfree mode the running calls follow the handsfree choice.
    if (changed && d->handsfree && choice)
        setSpeaker(choice);
    Q_EMIT handsfreeSpeakerChanged();
    Q_EMIT handsfreeConfiguredChanged();
}

void DesktopAudioController::updateHandsfreeMicrophone()
{
    const data::AudioDevicePtr choice = choiceOf(d->handsfreeMicrophones);
    const bool changed = choice != d->handsfreeMicrophone;
    d->handsfreeMicrophone = choice;
    if (changed && d->handsfree && choice)
        setMicrophone(choice);
    Q_EMIT handsfreeMicrophoneChanged();
    Q_EMIT handsfreeConfiguredChanged();
}

bool DesktopAudioController::softphoneSelected(bool integratedOnly) const
{
    const data::DevicePtr selected = account()->devices()->selectedDevice();
    if (!selected)
        return false;
    return integratedOnly ? selected->isIntegratedSoftphone() : selected->isSoftphone();
}

void DesktopAudioController::setCallSpeaker(data::AudioDevicePtr device)
{
    const QString oldCaption = captionOf(d->callSpeaker);
    const QString newCaption = captionOf(device);
    d->callSpeaker = device;
    Q_EMIT sameDeviceChanged();
    if (oldCaption == newCaption)
        return;
    if (device) {
        qCDebug(lcAudio) << "Call speaker is now" << device->caption();
        // Handsfree mode keeps the stack on the handsfree speaker until it ends.
        if (!d->handsfree)
            setSpeaker(device);
        if (softphoneSelected(false))
            d->speakerInfoTimer.start();
    } else {
        qCDebug(lcAudio) << "Unset call speaker";
    }
    Q_EMIT callSpeakerChanged(d->callSpeaker);
}

void DesktopAudioController::setCallMicrophone(data::AudioDevicePtr device)
{
    const QString oldCaption = captionOf(d->callMicrophone);
    const QString newCaption = captionOf(device);
    d->callMicrophone = device;
    Q_EMIT sameDeviceChanged();
    if (oldCaption == newCaption)
        return;
    if (device) {
        qCDebug(lcAudio) << "Call Microphone is now" << device->caption();
        if (!d->handsfree)
            setMicrophone(device);
    } else {
        qCDebug(lcAudio) << "Unset call microphone";
    }
    Q_EMIT callMicrophoneChanged(d->callMicrophone);
}

void DesktopAudioController::setSpeaker(const data::AudioDevicePtr& device)
{
    if (device && d->deviceService)
        d->deviceService->applyToEngine({}, device);
    Q_EMIT callSpeakerChanged(device);
}

void DesktopAudioController::setMicrophone(const data::AudioDevicePtr& device)
{
    if (device && d->deviceService)
        d->deviceService->applyToEngine(device, {});
    Q_EMIT callMicrophoneChanged(device);
}

void DesktopAudioController::setRingtoneSpeaker(data::AudioDevicePtr device)
{
    if (device == d->ringtoneSpeaker)
        return;
    d->ringtoneSpeaker = device;
    if (device)
        d->ringtonePlayer->setDevice(device);
    Q_EMIT ringtoneSpeakerChanged();
    if (device)
        qCDebug(lcAudio) << "Ringtone speaker is now" << device->caption();
    else
        qCDebug(lcAudio) << "Unset ringtone speaker";
}

void DesktopAudioController::setHandsfreeMicrophone(data::AudioDevicePtr device)
{
    d->handsfreeMicrophone = device;
    Q_EMIT handsfreeMicrophoneChanged();
    Q_EMIT handsfreeConfiguredChanged();
}

void DesktopAudioController::setHandsfreeSpeaker(data::AudioDevicePtr device)
{
    d->handsfreeSpeaker = device;
    Q_EMIT handsfreeSpeakerChanged();
    Q_EMIT handsfreeConfiguredChanged();
}

// ---- Lists ----

void DesktopAudioController::onListChangedFor(AudioDeviceListModel* list, data::AudioDevicePtr device)
{
    AudioDeviceListProxyModel* proxy = nullptr;
    if (list == d->ringtoneSpeakers || list == d->speakers || list == d->microphones) {
        if (device)
            onListChanged(device);
        if (list == d->ringtoneSpeakers) {
            updateRingtoneSpeaker();
            proxy = d->ringtoneSpeakersProxy;
        } else if (list == d->speakers) {
            updateSpeaker();
            proxy = d->speakersProxy;
        } else {
            updateMicrophone();
            proxy = d->microphonesProxy;
        }
    } else if (list == d->handsfreeMicrophones) {
        updateHandsfreeMicrophone();
        proxy = d->handsfreeMicrophonesProxy;
    } else {
        updateHandsfreeSpeaker();
        proxy = d->handsfreeSpeakersProxy;
    }
    d->saveTimer.start();
    proxy->invalidate();
    proxy->sort(0, Qt::AscendingOrder);
}

void DesktopAudioController::onListChanged(data::AudioDevicePtr device)
{
    data::Account* user = account();
    if (user->environment()->isRdpMode())
        return;
    const data::DevicePtr selected = user->devices()->selectedDevice();
    if ((selected && !selected->isIntegratedSoftphone()) || !device->isActive())
        return;
    bool configured = false;
    for (const AudioDeviceListModel* list : { d->speakers, d->ringtoneSpeakers, d->microphones }) {
        const data::AudioDevicePtr listed = list->findByCaption(device->caption());
        if (listed && listed->configurationState() == data::AudioDevice::Configured)
            configured = true;
    }
    if (configured) {
        saveDevicesToDb(true);
        return;
    }
    d->pendingNewDevices.append(device);
    d->newDeviceToastTimer.start();
}

void DesktopAudioController::showDevicesAddedToast()
{
    if (d->pendingNewDevices.isEmpty())
        return;
    if (std::exchange(d->firstDevices, false)) {
        // The devices of the first scan, in the order found: what a device plugged in later is
        // new against.
        qCInfo(lcAudio) << "First audio devices taken as the configuration:" << d->pendingNewDevices.size();
        d->pendingNewDevices.clear();
        saveDevicesToDb(true);
        return;
    }
    const QString text = d->pendingNewDevices.size() == 1
        ? tr("New audio device added: %1, do you want to use it").arg(d->pendingNewDevices.first()->caption())
        : tr("New audio devices added, do you want to use them");
    d->toasts->addCustomToast(lcAudio(), data::ui::Toast::Info, text, -1,
        QStringLiteral("mainContent/settings/AudioDeviceToast.qml"), newDeviceTag,
        { { QStringLiteral("callback"), QVariant::fromValue<QObject*>(d->newDeviceCallback) } }, false);
}

void DesktopAudioController::onNewDeviceAccepted()
{
    const QList<data::AudioDevicePtr> pending = d->pendingNewDevices;
    for (const data::AudioDevicePtr& device : pending) {
        const QString caption = device->caption();
        d->ringtoneSpeakers->toTop(caption);
        d->speakers->toTop(caption);
        d->microphones->toTop(caption);
        saveDevicesToDb(true);
        Q_EMIT d->mainForm->openSettings(QStringLiteral("audio"));
    }
    d->pendingNewDevices.clear();
}

void DesktopAudioController::onDeviceAdded(data::AudioDevicePtr device)
{
    if (device->isSpeaker() && device->isQAudioDevice()) {
        d->ringtoneSpeakers->addDevice(device);
    } else if (device->isSpeaker()) {
        d->speakers->addDevice(device);
        d->handsfreeSpeakers->addDevice(device);
    } else {
        d->microphones->addDevice(device);
        d->handsfreeMicrophones->addDevice(device);
    }
}

void DesktopAudioController::onDeviceRemoved(data::AudioDevicePtr device)
{
    if (device->isSpeaker() && device->isQAudioDevice()) {
        updateRingtoneSpeaker();
        d->ringtoneSpeakers->updateDevice(device);
    } else if (device->isSpeaker()) {
        updateSpeaker();
        updateHandsfreeSpeaker();
        d->speakers->updateDevice(device);
        d->handsfreeSpeakers->updateDevice(device);
    } else if (!device->isQAudioDevice()) {
        updateMicrophone();
        updateHandsfreeMicrophone();
        d->microphones->updateDevice(device);
        d->handsfreeMicrophones->updateDevice(device);
    }
    for (AudioDeviceListProxyModel* proxy : { d->ringtoneSpeakersProxy, d->speakersProxy, d->microphonesProxy,
             d->handsfreeMicrophonesProxy, d->handsfreeSpeakersProxy })
        proxy->invalidate();
    rebuildTones();
}

void DesktopAudioController::onDevicesRefreshed()
{
    if (!d->deviceService || !d->deviceService->pjIsReady())
        return;
    // A rescan can leave the stack on other devices: the running calls get the chosen ones again,
    // whatever the state of the server connection.
    applyCallDevicesAgain();
    if (account()->connectionState() != data::Account::ConnectionFastForward)
        return;
    rebuildTones();
    checkAvailableDevices();
}

void DesktopAudioController::applyCallDevicesAgain()
{
    const data::AudioDevicePtr microphone = d->handsfree ? d->handsfreeMicrophone : d->callMicrophone;
    const data::AudioDevicePtr speaker = d->handsfree ? d->handsfreeSpeaker : d->callSpeaker;
    if (microphone || speaker)
        d->deviceService->applyToEngine(microphone, speaker);
}

void DesktopAudioController::checkAvailableDevices()
{
    data::Account* user = account();
    if (user->environment()->isRdpMode() || !d->deviceService || !d->deviceService->pjIsReady())
        return;
    // Remembered devices that are not plugged in do not count.
    const int microphones = activeCount(d->microphones);
    const int speakers = activeCount(d->speakers);
    qCDebug(lcAudio) << "Available Microphones: " << microphones << "/ Available Speakers: " << speakers;
    d->toasts->removeByTag(headsetErrorTag);
    const auto state = user->connectionState();
    const bool connected = state == data::Account::ConnectionSyncing
        || state == data::Account::ConnectionFastForward || state == data::Account::ConnectionLoss;
    if (softphoneSelected(true) && (speakers == 0 || microphones == 0) && connected) {
        d->toasts->error(lcAudio(),
            speakers == 0 ? tr("No speakers available: the softphone cannot be used.")
                          : tr("No microphones available: the softphone cannot be used."),
            headsetErrorTag, 5000, false);
    }
}

void DesktopAudioController::saveDevicesToDb(bool forceConfigured)
{
    d->saveTimer.stop();
    const auto toArray = [forceConfigured](const AudioDeviceListModel* list) {
        QJsonArray array;
        QSet<QString> written;
        for (const data::AudioDevicePtr& device : list->allDevices()) {
            if (written.contains(device->caption()))
                continue;
            written.insert(device->caption());
            if (forceConfigured)
                device->setConfigurationState(data::AudioDevice::Configured);
            array.append(device->toJson());
        }
        return array;
    };
    const QJsonArray microphones = toArray(d->microphones);
    const QJsonArray handsfreeMicrophones = toArray(d->handsfreeMicrophones);
    const QJsonArray speakers = toArray(d->speakers);
    const QJsonArray handsfreeSpeakers = toArray(d->handsfreeSpeakers);
    const QJsonArray ringtoneSpeakers = toArray(d->ringtoneSpeakers);
    updateRingtoneSpeaker();
    updateSpeaker();
    updateMicrophone();
    updateHandsfreeMicrophone();
    updateHandsfreeSpeaker();
    const QJsonObject object { { QStringLiteral("microphones"), microphones },
        { QStringLiteral("handsfreeMicrophones"), handsfreeMicrophones },
        { QStringLiteral("speakers"), speakers }, { QStringLiteral("handsfreeSpeakers"), handsfreeSpeakers },
        { QStringLiteral("ringtoneSpeakers"), ringtoneSpeakers } };
    qCDebug(lcAudio) << "Save"
                     << microphones.size() + handsfreeMicrophones.size() + speakers.size()
            + handsfreeSpeakers.size() + ringtoneSpeakers.size()
                     << "audio devices to db:" << object;
    d->settings->setJsonObject(audioDevicesKey, object);
}

void DesktopAudioController::resetAudioDevices()
{
    // Asked for by the user: every device is offered again.
    d->firstDevices = false;
    d->settings->deleteAny(audioDevicesKey);
    d->ringtoneSpeakers->clear();
    d->speakers->clear();
    d->microphones->clear();
    d->handsfreeMicrophones->clear();
    d->handsfreeSpeakers->clear();
    d->deviceService->resetAudioDevices();
}

void DesktopAudioController::saveHandsfreeDevices()
{
    for (const AudioDeviceListModel* list : { d->handsfreeMicrophones, d->handsfreeSpeakers }) {
        for (const data::AudioDevicePtr& device : list->allDevices())
            device->setConfigurationState(data::AudioDevice::Configured);
    }
    d->saveTimer.start();
}

void DesktopAudioController::setHandsfreeConfigured(bool value)
{
    if (d->handsfreeConfigured == value)
        return;
    d->handsfreeConfigured = value;
    d->settings->setBool(handsfreeConfiguredKey, value);
    Q_EMIT handsfreeConfiguredChanged();
}

void DesktopAudioController::setHandsfree(bool on)
{
    if (d->handsfree == on)
        return;
    d->handsfree = on;
    setSpeaker(on ? d->handsfreeSpeaker : d->callSpeaker);
    setMicrophone(on ? d->handsfreeMicrophone : d->callMicrophone);
    Q_EMIT handsfreeChanged();
}

void DesktopAudioController::onCallsCountHandsfree()
{
    if (account()->calls()->callsCount() != 0 || !d->handsfree)
        return;
    d->handsfree = false;
    setSpeaker(d->callSpeaker);
    setMicrophone(d->callMicrophone);
    Q_EMIT handsfreeChanged();
}

// ---- Tones ----

QStringList DesktopAudioController::listRingtones() const
{
    QStringList stored;
    for (int kind = 0; kind < 5; ++kind)
        stored.append(d->settings->getValueAsString(toneKey(kind), QString()));
    QStringList result { silentTone() };
    result.append(wavFiles(d->soundsDirectory + QStringLiteral("/ringtones")));
    for (const QString& file : std::as_const(stored)) {
        if (!file.isEmpty() && QFileInfo::exists(file) && !result.contains(file))
            result.append(file);
    }
    return result;
}

QStringList DesktopAudioController::listNotificationtones(const QString& custom) const
{
    QStringList result { silentTone() };
    const QStringList files = wavFiles(d->soundsDirectory + QStringLiteral("/notificationtones"));
    result.append(files);
    if (custom != silentTone() && !custom.isEmpty() && !files.contains(custom))
        result.append(custom);
    return result;
}

void DesktopAudioController::restoreRingtone()
{
    QString stored[5];
    for (int kind = 0; kind < 5; ++kind)
        stored[kind] = d->settings->getValueAsString(toneKey(kind), QString());
    const QStringList rows = listRingtones();
    d->ringtones->setStringList(rows);
    const QRegularExpression electronic(
        QRegularExpression::anchoredPattern(QStringLiteral(".*Electronic.*")));
    QString fallback = rows.first();
    for (const QString& row : rows) {
        if (electronic.match(row).hasMatch()) {
            fallback = row;
            break;
        }
    }
    for (QString& file : d->toneFiles)
        file = fallback;
    for (const QString& row : rows) {
        for (int kind = 0; kind < 5; ++kind) {
            if (row == stored[kind])
                d->toneFiles[kind] = row;
        }
    }
}

void DesktopAudioController::restoreNotificationtone()
{
    const QString stored = d->settings->getValueAsString(notificationtoneKey, QString());
    const QStringList rows = listNotificationtones(stored);
    d->notificationtones->setStringList(rows);
    d->notificationtoneFile = rows.first();
    for (const QString& row : rows) {
        if (row == stored) {
            d->notificationtoneFile = stored;
            break;
        }
        if (row.contains(QLatin1String("Coins")))
            d->notificationtoneFile = row;
    }
}

void DesktopAudioController::rebuildTones()
{
    restoreRingtone();
    restoreNotificationtone();
    emitToneIndexSignals();
}

void DesktopAudioController::restoreConfiguration()
{
    rebuildTones();
}

void DesktopAudioController::emitToneIndexSignals()
{
    Q_EMIT ringtoneIndexChanged();
    Q_EMIT ringtoneInternalIndexChanged();
    Q_EMIT ringtoneExternalIndexChanged();
    Q_EMIT ringtoneDoorbellIndexChanged();
    Q_EMIT ringtoneTeamIndexChanged();
    Q_EMIT notificationtoneIndexChanged();
}

void DesktopAudioController::emitToneIndexChanged(ToneKind kind)
{
    switch (kind) {
    case ToneKind::Ringtone:
        Q_EMIT ringtoneIndexChanged();
        break;
    case ToneKind::Internal:
        Q_EMIT ringtoneInternalIndexChanged();
        break;
    case ToneKind::External:
        Q_EMIT ringtoneExternalIndexChanged();
        break;
    case ToneKind::Doorbell:
        Q_EMIT ringtoneDoorbellIndexChanged();
        break;
    case ToneKind::Team:
        Q_EMIT ringtoneTeamIndexChanged();
        break;
    }
}

int DesktopAudioController::toneIndex(ToneKind kind) const
{
    return d->ringtones->stringList().indexOf(d->toneFiles[int(kind)]);
}

void DesktopAudioController::setToneIndex(ToneKind kind, int index)
{
    const QStringList rows = d->ringtones->stringList();
    if (index < 0 || index >= rows.size())
        return;
    const QString value = rows.at(index);
    if (value == d->toneFiles[int(kind)])
        return;
    d->toneFiles[int(kind)] = value;
    d->settings->setString(toneKey(int(kind)), value);
    emitToneIndexChanged(kind);
}

void DesktopAudioController::setCustomTone(ToneKind kind, const QUrl& url)
{
    d->toneFiles[int(kind)] = url.toLocalFile();
    d->settings->setString(toneKey(int(kind)), d->toneFiles[int(kind)]);
    d->ringtones->setStringList(listRingtones());
    emitToneIndexChanged(kind);
}

int DesktopAudioController::ringtoneIndex() const
{
    return toneIndex(ToneKind::Ringtone);
}
int DesktopAudioController::ringtoneTeamIndex() const
{
    return toneIndex(ToneKind::Team);
}
int DesktopAudioController::ringtoneInternalIndex() const
{
    return toneIndex(ToneKind::Internal);
}
int DesktopAudioController::ringtoneExternalIndex() const
{
    return toneIndex(ToneKind::External);
}
int DesktopAudioController::ringtoneDoorbellIndex() const
{
    return toneIndex(ToneKind::Doorbell);
}
void DesktopAudioController::setRingtoneIndex(int index)
{
    setToneIndex(ToneKind::Ringtone, index);
}
void DesktopAudioController::setRingtoneTeamIndex(int index)
{
    setToneIndex(ToneKind::Team, index);
}
void DesktopAudioController::setRingtoneInternalIndex(int index)
{
    setToneIndex(ToneKind::Internal, index);
}
void DesktopAudioController::setRingtoneExternalIndex(int index)
{
    setToneIndex(ToneKind::External, index);
}
void DesktopAudioController::setRingtoneDoorbellIndex(int index)
{
    setToneIndex(ToneKind::Doorbell, index);
}
void DesktopAudioController::doSetCustomRingtone(QUrl url)
{
    setCustomTone(ToneKind::Ringtone, url);
}
void DesktopAudioController::doSetCustomTeamRingtone(QUrl url)
{
    setCustomTone(ToneKind::Team, url);
}
void DesktopAudioController::doSetCustomInternalRingtone(QUrl url)
{
    setCustomTone(ToneKind::Internal, url);
}
void DesktopAudioController::doSetCustomDoorbellRingtone(QUrl url)
{
    setCustomTone(ToneKind::Doorbell, url);
}
void DesktopAudioController::doSetCustomExternalRingtone(QUrl url)
{
    setCustomTone(ToneKind::External, url);
}

int DesktopAudioController::notificationtoneIndex() const
{
    return d->notificationtones->stringList().indexOf(d->notificationtoneFile);
}

void DesktopAudioController::setNotificationtoneIndex(int index)
{
    const QStringList rows = d->notificationtones->stringList();
    if (index < 0 || index >= rows.size())
        return;
    const QString value = rows.at(index);
    if (value == d->notificationtoneFile)
        return;
    d->notificationtoneFile = value;
    d->settings->setString(notificationtoneKey, value);
    Q_EMIT notificationtoneIndexChanged();
}

void DesktopAudioController::setUseDifferentRingtones(bool value)
{
    if (d->useDifferentRingtones == value)
        return;
    d->useDifferentRingtones = value;
    d->settings->setBool(useDifferentRingtonesKey, value);
    Q_EMIT useDifferentRingtonesChanged();
}

void DesktopAudioController::clearTests()
{
    for (bool& flag : d->testing)
        flag = false;
    Q_EMIT isTestingRingtoneChanged();
}

void DesktopAudioController::stopRinging()
{
    d->ringtonePlayer->stop();
    d->isRinging = false;
    Q_EMIT isRingingChanged();
}

void DesktopAudioController::onCallsCountChanged()
{
    const data::call::PhonecallList* calls = account()->calls();
    if (!calls->anyCallOnSoftphone()) {
        stopRinging();
        return;
    }
    if (calls->callWaitingEnabled()
        && (calls->hasBusyCall() || calls->hasHoldCall()
            || (calls->hasInboundRingingCall() && calls->hasOutboundRingingCall()))) {
        stopRinging();
        return;
    }
    if (calls->hasInboundRingingCall())
        startRingtone();
    else
        stopRinging();
}

void DesktopAudioController::startRingtone()
{
    d->ringtonePlayer->stop();
    clearTests();
    data::Account* user = account();
    const data::call::PhonecallPtr call = user->calls()->activeCall(QString());
    if (!call)
        return;
    if (call->deviceName() != user->devices()->selectedDeviceName()) {
        qCDebug(lcAudio) << "Don't play ringtone, because call does not belong to selected device";
        return;
    }
    if (d->ringtonePlayer->isPlaying())
        return;
    QString file = d->toneFiles[int(ToneKind::Ringtone)];
    if (d->useDifferentRingtones) {
        if (call->isTeamCall())
            file = d->toneFiles[int(ToneKind::Team)];
        else if (call->isDoorbellCall())
            file = d->toneFiles[int(ToneKind::Doorbell)];
        else if (call->internal())
            file = d->toneFiles[int(ToneKind::Internal)];
        else
            file = d->toneFiles[int(ToneKind::External)];
    }
    if (file != silentTone() && !user->environment()->isRdpMode())
        d->ringtonePlayer->playFile(QUrl::fromLocalFile(file), d->ringtoneSpeaker, true);
    d->isRinging = true;
    Q_EMIT isRingingChanged();
}

void DesktopAudioController::stopRingtone()
{
    stopRinging();
}

void DesktopAudioController::testTone(ToneKind kind)
{
    const QString file = d->toneFiles[int(kind)];
    if (file == silentTone())
        return;
    if (d->testing[int(kind)] && d->ringtonePlayer->isPlaying()) {
        d->ringtonePlayer->stop();
        clearTests();
        return;
    }
    d->ringtonePlayer->stop();
    clearTests();
    d->ringtonePlayer->playFile(QUrl::fromLocalFile(file), d->ringtoneSpeaker, true);
    d->testing[int(kind)] = true;
    Q_EMIT isTestingRingtoneChanged();
}

void DesktopAudioController::testRingtone()
{
    testTone(ToneKind::Ringtone);
}
void DesktopAudioController::testInternalRingtone()
{
    testTone(ToneKind::Internal);
}
void DesktopAudioController::testExternalRingtone()
{
    testTone(ToneKind::External);
}
void DesktopAudioController::testDoorbellRingtone()
{
    testTone(ToneKind::Doorbell);
}
void DesktopAudioController::testTeamRingtone()
{
    testTone(ToneKind::Team);
}

void DesktopAudioController::stopTestingRingtone()
{
    d->ringtonePlayer->stop();
    clearTests();
}

void DesktopAudioController::playNotificationSound()
{
    data::Account* user = account();
    if (user->calls()->activeCall(QString()))
        return;
    d->ringtonePlayer->stop();
    clearTests();
    if (d->notificationtoneFile == silentTone() || user->environment()->isRdpMode())
        return;
    d->ringtonePlayer->playFile(QUrl::fromLocalFile(d->notificationtoneFile), d->ringtoneSpeaker, false);
}

void DesktopAudioController::onRingtonePlaybackStarted()
{
    Q_EMIT ringtonePlaybackStarted();
}

void DesktopAudioController::onRingtonePlaybackStopped()
{
    Q_EMIT ringtonePlaybackStopped();
}

} // namespace ui
