#include "data/call/Phonecall.h"

namespace data::call {

Phonecall::Phonecall(QSharedPointer<data::Device> currentDevice, QObject* parent)
    : QObject(parent)
    , m_state(Busy)
    , m_outbound(false)
    , m_currentDevice(std::move(currentDevice))
{ }

Phonecall::Phonecall(State state, bool outbound)
    : m_state(state)
    , m_outbound(outbound)
{ }

Phonecall::~Phonecall() = default;

void Phonecall::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void Phonecall::setDeviceName(const QString& name)
{
    m_deviceName = name;
    Q_EMIT preferredDeviceChanged();
}

void Phonecall::setPreferredDevice(const DevicePtr& device)
{
    m_preferredDevice = device;
    Q_EMIT preferredDeviceChanged();
}

void Phonecall::setIsLossRecoveryEnabled(bool enabled)
{
    if (m_isLossRecoveryEnabled == enabled)
        return;
    m_isLossRecoveryEnabled = enabled;
    Q_EMIT isLossRecoveryEnabledChanged();
}

void Phonecall::setKind(bool teamCall, bool doorbellCall, bool internal)
{
    m_teamCall = teamCall;
    m_doorbellCall = doorbellCall;
    m_internal = internal;
}

} // namespace data::call
