#include "YealinkWorker.h"

#include "util/log/Redaction.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <QMutex>

Q_LOGGING_CATEGORY(LOG, "YealinkWorker")
Q_LOGGING_CATEGORY(LOG_SDK, "YealinkSDK")

using yealink::DeviceInfo;
using yealink::YealinkSdk;

namespace {

const char* onOff(bool on)
{
    return on ? "ON" : "OFF";
}

QString textOrEmpty(const QByteArray& text)
{
    return text.isNull() ? QString() : QString::fromUtf8(text);
}

} // namespace

// What the SDK's callbacks reach: the worker while it lives. A callback queues its work to the
// worker's thread under the lock; the worker detaches itself under the same lock before it goes,
// so nothing is queued to it afterwards, and work already queued goes with it.
class YealinkWorker::Relay
{
public:
    explicit Relay(YealinkWorker* target)
        : m_target(target)
    { }

    void post(std::function<void(YealinkWorker*)> work)
    {
        const QMutexLocker lock(&m_mutex);
        if (!m_target)
            return;
        YealinkWorker* target = m_target;
        QMetaObject::invokeMethod(
            target, [target, work = std::move(work)] { work(target); }, Qt::QueuedConnection);
    }

    void detach()
    {
        const QMutexLocker lock(&m_mutex);
        m_target = nullptr;
    }

private:
    QMutex m_mutex;
    YealinkWorker* m_target;
};

YealinkWorker::YealinkWorker(std::unique_ptr<YealinkSdk> sdk)
    : m_sdk(std::move(sdk))
    , m_initialized(std::make_shared<std::atomic_bool>(false))
    , m_relay(std::make_shared<Relay>(this))
{ }

YealinkWorker::~YealinkWorker()
{
    m_relay->detach();
    UnInitializeYealinkApi();
}

QString YealinkWorker::convert(int input)
{
    static const char* const names[] = { "Undefined", "OffHook", "Mute", "Flash", "Hold", "Redial", "Line",
        "SpeakerPhone", "Send", "Reject", "SpeedDial", "VoiceMail", "LedRinger", "LineBusyTone", "Key0",
        "Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7", "Key8", "Key9", "KeyStar", "KeyPound",
        "KeyDelete", "KeyVolumeUp", "KeyVolumeDown", "KeyFastForward", "KeyRewind", "KeyScanNextTrack",
        "KeyScanPreviousTrack", "KeyStop", "KeyPlayPause" };
    if (input < 0 || input >= int(std::size(names)))
        return QStringLiteral("Unknown");
    return QStringLiteral("%1(%2)").arg(QLatin1String(names[input])).arg(input);
}

QString YealinkWorker::convertKeyToDigit(int input)
{
    if (input >= yealink::Key0 && input <= yealink::Key9)
        return QString::number(input - yealink::Key0);
    if (input == yealink::KeyStar)
        return QStringLiteral("*");
    if (input == yealink::KeyPound)
        return QStringLiteral("#");
    return QString();
}

void YealinkWorker::init()
{
    m_dialTimer = new QTimer(this);
    m_dialTimer->setSingleShot(true);
    m_dialTimer->setInterval(m_dialTimeoutMs);
    connect(m_dialTimer, &QTimer::timeout, this, &YealinkWorker::onDialingTimeout);

    if (!m_sdk) {
        qCCritical(LOG) << "no Yealink SDK on this computer";
        qCCritical(LOG) << "Yealink API failed initialization";
        Q_EMIT initFailed();
        return;
    }
    m_sdk->setAppId(QStringLiteral("quvera Client"));
    const std::shared_ptr<Relay> relay = m_relay;
    YealinkSdk::Callbacks callbacks;
    callbacks.deviceAttached = [relay](const DeviceInfo& info) {
        relay->post([info](YealinkWorker* self) { self->callbackDeviceAttachedFunc(info); });
    };
    callbacks.deviceRemoved = [relay](uint16_t id) {
        relay->post([id](YealinkWorker* self) { self->callbackDeviceRemovedFunc(id); });
    };
    callbacks.buttonInput = [relay](uint16_t id, int input, bool buttonInData) {
        relay->post(
            [=](YealinkWorker* self) { self->callbackButtonInDataTranslatedFunc(id, input, buttonInData); });
    };
    const bool initialized = m_sdk->initialize(callbacks);
    m_initialized->store(initialized);
    if (!initialized) {
        qCCritical(LOG) << "Yealink API failed initialization";
        Q_EMIT initFailed();
        return;
    }
    m_sdk->setSoftphoneReady(true);
    m_sdk->setStdHidEventsFromYealinkDevices(true);
    const std::shared_ptr<std::atomic_bool> flag = m_initialized;
    m_sdk->registerSdkLogCallback([flag](int number, const char* text, int) {
        if (!flag->load())
            return;
        qCDebug(LOG_SDK).noquote() << QStringLiteral("[%1] %2").arg(number).arg(
            text ? QString::fromUtf8(text) : QString());
    });
    qCDebug(LOG) << "Yealink API succesfully initialized";
}

void YealinkWorker::UnInitializeYealinkApi()
{
    if (!m_initialized->exchange(false))
        return;
    const bool result = m_sdk->uninitialize();
    qCInfo(LOG) << "Yealink API uninitialized with result:" << (result ? "success" : "failure");
}

void YealinkWorker::callbackDeviceAttachedFunc(const DeviceInfo& info)
{
    if (!m_initialized->load())
        return;
    const QByteArray firmware = m_sdk->firmwareVersion(info.deviceId);
    const QString name = info.name.isNull() ? QStringLiteral("N/A") : QString::fromUtf8(info.name);
    const QString variant = textOrEmpty(info.variant);
    const QString variantPart = !variant.isEmpty() && variant != textOrEmpty(info.name)
        ? QStringLiteral(", variant:%1").arg(variant)
        : QString();
    const QString connection = info.viaDongle
        ? QStringLiteral("dongle:%1")
              .arg(info.dongleName.isNull() ? QStringLiteral("unknown") : QString::fromUtf8(info.dongleName))
        : QStringLiteral("direct");
    qCInfo(LOG).nospace().noquote() << "headset attached ["
                                    << "name:" << name << variantPart << ", connection:" << connection
                                    << ", connectionType:" << (info.connectionType == 0 ? "USB" : "BT")
                                    << ", parentDeviceId:" << info.parentDeviceId
                                    << ", firmwareVersion:" << QString::fromUtf8(firmware.constData())
                                    << ", vendorID:0x" << QString::number(info.vendorId, 16)
                                    << ", deviceID:0x" << QString::number(info.deviceId, 16)
                                    << ", errorStatus:" << info.errorStatus << "]";
    setBusylightStatus(info.deviceId, yealink::BusylightIdle);
    Q_EMIT deviceAttached(info.deviceId, textOrEmpty(info.name));
    m_sdk->freeDeviceInfo(info);
}

void YealinkWorker::callbackDeviceRemovedFunc(quint16 deviceID)
{
    qCDebug(LOG).nospace() << "headset detached [deviceID:" << deviceID << "]";
    Q_EMIT deviceDetached(deviceID);
}

void YealinkWorker::callbackButtonInDataTranslatedFunc(quint16 deviceID, int input, bool buttonInData)
{
    qCDebug(LOG).nospace().noquote() << "ondevice button pressed [deviceID:" << deviceID
                                     << ", button:" << convert(input)
                                     << ", buttonInData:" << (buttonInData ? "true" : "false") << "]";
    const QString digit = convertKeyToDigit(input);
    if (!digit.isEmpty()) {
        m_dialBuffer.append(digit);
        qCDebug(LOG).nospace() << "digit key pressed, dialing buffer [deviceID:" << deviceID
                               << ", buffer:" << service::maskNumberForLog(m_dialBuffer) << "]";
        if (m_dialTimer)
            m_dialTimer->start();
        return;
    }
    switch (input) {
    case yealink::OffHook:
        if (!m_dialBuffer.isEmpty()) {
            qCInfo(LOG).nospace() << "dial sequence completed [deviceID:" << deviceID
                                  << ", buffer:" << service::maskNumberForLog(m_dialBuffer) << "]";
            Q_EMIT dial(deviceID, std::exchange(m_dialBuffer, QString()));
        } else {
            Q_EMIT offHookPressed(deviceID, buttonInData);
        }
        break;
    case yealink::Mute:
        Q_EMIT mutePressed(deviceID, buttonInData);
        break;
    case yealink::Flash:
        Q_EMIT flashPressed(deviceID, buttonInData);
        break;
    case yealink::Reject:
        Q_EMIT rejectPressed(deviceID, buttonInData);
        break;
    default:
        break;
    }
}

void YealinkWorker::onDialingTimeout()
{
    if (m_dialBuffer.isEmpty())
        return;
    qCInfo(LOG).nospace() << "dial timeout, clearing buffer[buffer:"
                          << service::maskNumberForLog(m_dialBuffer) << "]";
    m_dialBuffer.clear();
}

void YealinkWorker::onSetState(quint16 deviceID, bool bRing, bool bOffHook, bool bMute, bool bHold)
{
    if (!m_initialized->load())
        return;
    struct Step
    {
        const char* name;
        bool (YealinkSdk::*supported)(uint16_t);
        int32_t (YealinkSdk::*set)(uint16_t, bool);
        bool value;
    };
    // Each state by the headset's own support for it.
    const Step steps[] = {
        { "ring", &YealinkSdk::isRingSupported, &YealinkSdk::setRing, bRing },
        { "offhook", &YealinkSdk::isOffHookSupported, &YealinkSdk::setOffHook, bOffHook },
        { "mute", &YealinkSdk::isMuteSupported, &YealinkSdk::setMute, bMute },
        { "hold", &YealinkSdk::isHoldSupported, &YealinkSdk::setHold, bHold },
    };
    YealinkSdk* sdk = m_sdk.get();
    for (const Step& step : steps) {
        if (!(sdk->*step.supported)(deviceID)) {
            qCWarning(LOG).nospace() << step.name << " not supported [deviceID:" << deviceID << "]";
            continue;
        }
        const int32_t code = (sdk->*step.set)(deviceID, step.value);
        if (code != 0) {
            qCCritical(LOG).nospace()
                << "unable to " << step.name << " [deviceID:" << deviceID << ", errorCode:" << code << "]";
        } else {
            qCDebug(LOG).nospace() << "set headset to " << step.name << " [deviceID:" << deviceID << ", "
                                   << step.name << ":" << onOff(step.value) << "]";
        }
    }
    const int status = bRing ? yealink::BusylightRinging
        : bMute              ? yealink::BusylightMuted
        : bOffHook           ? yealink::BusylightOffHook
                             : yealink::BusylightIdle;
    setBusylightStatus(deviceID, status);
}

void YealinkWorker::setBusylightStatus(quint16 deviceID, int status)
{
    if (!m_initialized->load())
        return;
    if (!m_sdk->isBusylightSupported(deviceID)) {
        qCWarning(LOG).nospace() << "busylight not supported [deviceID:" << deviceID << "]";
        return;
    }
    const int32_t code = m_sdk->setBusylightStatus(deviceID, status);
    if (code != 0) {
        qCCritical(LOG).nospace() << "unable to set busylight state [deviceID:" << deviceID
                                  << ", errorCode:" << code << "]";
    } else {
        qCDebug(LOG).nospace() << "set headset to busylight state [deviceID:" << deviceID
                               << ", busylight:" << onOff(status != 0) << "]";
    }
}

void YealinkWorker::onSetMediaAudioStatus(quint16 deviceId, bool bValue)
{
    if (!m_initialized->load())
        return;
    if (m_sdk->setMediaAudioStatus(deviceId, bValue) != 0) {
        qCWarning(LOG).nospace() << "mediaAudioStatus savepower not supported [deviceID:" << deviceId << "]";
        return;
    }
    qCDebug(LOG) << "audio stream channel for playing media audio can be closed to save power";
    qCDebug(LOG).nospace() << "set headset to mediaAudioStatus [deviceID:" << deviceId
                           << ", mediaAudioStatus:" << onOff(bValue) << "]";
}

void YealinkWorker::onSetCurrentTalkContact(quint16 deviceID, const QString& name, const QString& number)
{
    if (!m_initialized->load())
        return;
    if (m_sdk->setCurrentTalkContact(deviceID, name.toUtf8(), number.toUtf8()) != 0) {
        qCWarning(LOG).nospace() << "setCurrentTalkContact not supported [deviceID:" << deviceID << "]";
        return;
    }
    qCDebug(LOG) << "set current talk contact to " << service::maskNameForLog(name)
                 << service::maskNumberForLog(number) << " [deviceID:" << deviceID << "]";
}
