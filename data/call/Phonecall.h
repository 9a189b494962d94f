#pragma once

#include <QObject>
#include <QSharedPointer>

namespace data {
class Device;
}

namespace data::call {

// One call of the user on the PBX, on any of the user's devices.
// Stand-in until the call model lands: the device the call is on and the loss-recovery flag
// that the connection sets while it reconnects during the call.
class Phonecall : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLossRecoveryEnabled READ isLossRecoveryEnabled NOTIFY isLossRecoveryEnabledChanged)

public:
    explicit Phonecall(QSharedPointer<data::Device> currentDevice = {}, QObject* parent = nullptr);
    ~Phonecall() override;

    // Null when unknown.
    QSharedPointer<data::Device> currentDevice() const { return m_currentDevice; }
    bool isLossRecoveryEnabled() const { return m_isLossRecoveryEnabled; }
    void setIsLossRecoveryEnabled(bool enabled);

Q_SIGNALS:
    void isLossRecoveryEnabledChanged();

private:
    QSharedPointer<data::Device> m_currentDevice;
    bool m_isLossRecoveryEnabled = false;
};

} // namespace data::call
