#pragma once

#include "data/device/Device.h"

#include <QObject>
#include <QSharedPointer>

namespace data::call {

// One call of the user on the PBX, on any of the user's devices.
// Stand-in until the call model lands: the facts that the audio controller reads, the device the
// call is on and the loss-recovery flag that the connection sets while it reconnects during the
// call, set by whoever fills the call list.
class Phonecall : public QObject
{
    Q_OBJECT

public:
    enum State {
        Precall,
        Ringing,
        Busy,
        Hold,
        Hangup,
        Postcall,
    };
    Q_ENUM(State)

    Q_PROPERTY(bool isLossRecoveryEnabled READ isLossRecoveryEnabled NOTIFY isLossRecoveryEnabledChanged)

public:
    // A running call on the given device (null when unknown).
    explicit Phonecall(QSharedPointer<data::Device> currentDevice = {}, QObject* parent = nullptr);
    Phonecall(State state, bool outbound);
    ~Phonecall() override;

    QSharedPointer<data::Device> currentDevice() const { return m_currentDevice; }
    bool isLossRecoveryEnabled() const { return m_isLossRecoveryEnabled; }
    void setIsLossRecoveryEnabled(bool enabled);

    State state() const { return m_state; }
    void setState(State state);
    bool outbound() const { return m_outbound; }

    // Display name of the call's current device.
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString& name);
    DevicePtr preferredDevice() const { return m_preferredDevice; }
    void setPreferredDevice(const DevicePtr& device);

    bool isTeamCall() const { return m_teamCall; }
    bool isDoorbellCall() const { return m_doorbellCall; }
    bool internal() const { return m_internal; }
    void setKind(bool teamCall, bool doorbellCall, bool internal);

Q_SIGNALS:
    void stateChanged();
    void preferredDeviceChanged();
    void isLossRecoveryEnabledChanged();

private:
    State m_state;
    bool m_outbound;
    QString m_deviceName;
    DevicePtr m_preferredDevice;
    bool m_teamCall = false;
    bool m_doorbellCall = false;
    bool m_internal = false;
    QSharedPointer<data::Device> m_currentDevice;
    bool m_isLossRecoveryEnabled = false;
};

using PhonecallPtr = QSharedPointer<Phonecall>;

} // namespace data::call
