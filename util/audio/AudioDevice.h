#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <memory>

class QAudioDevice;
class QDebug;
class QJsonObject;

namespace data {

// The SIP stack's description of one sound device, as the stack reports it. Fields that the stack
// has no source for stay zero: the default sample rate, the route bits and the number of extended
// formats; the channel counts are 1 for a direction the device supports and 0 otherwise.
struct AudioDeviceInfo
{
    // The stack's own id of the device, which the stack is told when the device is chosen.
    QByteArray id;
    // The device's name; captions are made from its first 64 bytes.
    QByteArray name;
    quint32 inputCount = 0;
    quint32 outputCount = 0;
    quint32 defaultSamplesPerSec = 0;
    // At most 32 bytes are read.
    QByteArray driver;
    quint32 caps = 0;
    quint32 routes = 0;
    quint32 extFmtCount = 0;
};

class AudioDevicePrivate;

// One sound device: a microphone or speaker of the SIP stack, a playback device of Qt Multimedia,
// or a device remembered by its caption from an earlier run. Devices are matched across rescans
// and runs by caption and direction; a list finds a given device by the object's address.
// Held through AudioDevicePtr only, never with a QObject parent.
class AudioDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(bool isActive READ isActive CONSTANT)
    Q_PROPERTY(ConfigurationState configurationState READ configurationState NOTIFY configurationStateChanged)

public:
    enum ConfigurationState {
        // Seen, never placed by the user.
        Unknown = 0,
        // Stands in a preference list because the user or a stored configuration put it there.
        Configured = 1,
    };
    Q_ENUM(ConfigurationState)

    // A device of the SIP stack; its caption comes from the info.
    AudioDevice(int pjid, const AudioDeviceInfo& info, bool isSpeaker, ConfigurationState state);
    // A Qt playback device; an empty caption takes the device's description.
    AudioDevice(const QAudioDevice& device, const QString& caption, ConfigurationState state);
    // A device known only by caption and direction.
    AudioDevice(const QString& caption, bool isSpeaker, ConfigurationState state);
    ~AudioDevice() override;

    int pjid() const;
    void setPjid(int pjid);
    const AudioDeviceInfo& info() const;

    bool isQAudioDevice() const;
    // The Qt device; for the caption "Wave mapper" the system's default output.
    QAudioDevice qtAudioDevice() const;

    QString caption() const;
    QString name() const { return caption(); }
    QString driver() const;

    bool isSpeaker() const;
    bool isMicrophone() const { return !isSpeaker(); }

    bool isActive() const;
    void setIsActive(bool active);

    ConfigurationState configurationState() const;
    void setConfigurationState(ConfigurationState state);

    // The device name of the info: up to its first NUL, at most 64 bytes.
    static QString captionFromInfo(const AudioDeviceInfo& info);

    // {"caption": ..., "configurationState": ...}
    QJsonObject toJson() const;

    QDebug operator<<(QDebug debug) const;

Q_SIGNALS:
    void pjIdChanged(int pjid);
    void configurationStateChanged();
    void isActiveChanged();

private:
    std::unique_ptr<AudioDevicePrivate> d;
};

using AudioDevicePtr = QSharedPointer<AudioDevice>;

QDebug operator<<(QDebug debug, const AudioDevice& device);
QDebug operator<<(QDebug debug, const AudioDevicePtr& device);

} // namespace data

Q_DECLARE_METATYPE(data::AudioDevicePtr)
