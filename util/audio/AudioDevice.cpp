#include "util/audio/AudioDevice.h"

#include <QAudioDevice>
#include <QDebug>
#include <QJsonObject>
#include <QMediaDevices>

namespace data {

namespace {

// Local 8-bit text of a byte field, up to its first NUL and at most limit bytes.
QString fromField(const QByteArray& field, int limit)
{
    QByteArray bytes = field.left(limit);
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromLocal8Bit(bytes);
}

} // namespace

class AudioDevicePrivate
{
public:
    int pjid = -1;
    AudioDeviceInfo info;
    QString caption;
    bool isQAudioDevice = false;
    AudioDevice::ConfigurationState configurationState = AudioDevice::Unknown;
    QAudioDevice qtDevice;
    bool isActive = false;
    bool isSpeaker = false;
};

AudioDevice::AudioDevice(int pjid, const AudioDeviceInfo& info, bool isSpeaker, ConfigurationState state)
    : d(std::make_unique<AudioDevicePrivate>())
{
    d->pjid = pjid;
    d->info = info;
    d->isSpeaker = isSpeaker;
    d->configurationState = state;
}

AudioDevice::AudioDevice(const QAudioDevice& device, const QString& caption, ConfigurationState state)
    : d(std::make_unique<AudioDevicePrivate>())
{
    d->qtDevice = device;
    d->caption = caption.isEmpty() ? device.description() : caption;
    d->isQAudioDevice = true;
    d->isSpeaker = true;
    d->configurationState = state;
}

AudioDevice::AudioDevice(const QString& caption, bool isSpeaker, ConfigurationState state)
    : d(std::make_unique<AudioDevicePrivate>())
{
    d->caption = caption;
    d->isSpeaker = isSpeaker;
    d->configurationState = state;
}

AudioDevice::~AudioDevice() = default;

int AudioDevice::pjid() const
{
    return d->pjid;
}

void AudioDevice::setPjid(int pjid)
{
    if (d->pjid == pjid)
        return;
    d->pjid = pjid;
    Q_EMIT pjIdChanged(pjid);
}

const AudioDeviceInfo& AudioDevice::info() const
{
    return d->info;
}

bool AudioDevice::isQAudioDevice() const
{
    return d->isQAudioDevice;
}

QAudioDevice AudioDevice::qtAudioDevice() const
{
    if (d->caption == QLatin1String("Wave mapper"))
        return QMediaDevices::defaultAudioOutput();
    return d->qtDevice;
}

QString AudioDevice::caption() const
{
    return d->caption.isEmpty() ? captionFromInfo(d->info) : d->caption;
}

QString AudioDevice::driver() const
{
    return fromField(d->info.driver, 32);
}

bool AudioDevice::isSpeaker() const
{
    return d->isSpeaker;
}

bool AudioDevice::isActive() const
{
    return d->isActive;
}

void AudioDevice::setIsActive(bool active)
{
    if (d->isActive == active)
        return;
    d->isActive = active;
    Q_EMIT isActiveChanged();
}

AudioDevice::ConfigurationState AudioDevice::configurationState() const
{
    return d->configurationState;
}

void AudioDevice::setConfigurationState(ConfigurationState state)
{
    if (d->configurationState == state)
        return;
    d->configurationState = state;
    Q_EMIT configurationStateChanged();
}

QString AudioDevice::captionFromInfo(const AudioDeviceInfo& info)
{
    return fromField(info.name, 64);
}

QJsonObject AudioDevice::toJson() const
{
    return QJsonObject { { QStringLiteral("caption"), caption() },
        { QStringLiteral("configurationState"), int(d->configurationState) } };
}

QDebug AudioDevice::operator<<(QDebug debug) const
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "AudioDevice:" << caption() << ", ";
    const auto flag = [](bool value) { return value ? "true" : "false"; };
    if (d->isQAudioDevice) {
        debug << "Type: Qt, qtid: " << d->qtDevice.id() << ", "
              << "active: " << flag(d->isActive);
        return debug;
    }
    debug << "Type: PJSIP, pjid: " << d->pjid << ", active: " << flag(d->isActive)
          << ", speaker: " << flag(d->isSpeaker) << ", Driver: " << driver() << ", In: " << d->info.inputCount
          << ", Out: " << d->info.outputCount << ", Samplerate: " << d->info.defaultSamplesPerSec
          << ", Caps: " << d->info.caps << ", Routes: " << d->info.routes
          << ", Ext. Fmts: " << d->info.extFmtCount;
    return debug;
}

QDebug operator<<(QDebug debug, const AudioDevice& device)
{
    return device.operator<<(debug);
}

QDebug operator<<(QDebug debug, const AudioDevicePtr& device)
{
    if (!device) {
        const QDebugStateSaver saver(debug);
        debug.nospace() << "AudioDevice(null)";
        return debug;
    }
    return device->operator<<(debug);
}

} // namespace data
