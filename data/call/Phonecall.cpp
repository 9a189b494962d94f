#include "data/call/Phonecall.h"

#include "data/device/Device.h"

namespace data::call {

Phonecall::Phonecall(QSharedPointer<data::Device> currentDevice, QObject* parent)
    : QObject(parent)
    , m_currentDevice(std::move(currentDevice))
{ }

Phonecall::~Phonecall() = default;

void Phonecall::setIsLossRecoveryEnabled(bool enabled)
{
    if (m_isLossRecoveryEnabled == enabled)
        return;
    m_isLossRecoveryEnabled = enabled;
    emit isLossRecoveryEnabledChanged();
}

} // namespace data::call
