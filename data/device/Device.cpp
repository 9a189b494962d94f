#include "data/device/Device.h"

namespace data {

Device::Device(const QString& phoneType, QObject* parent)
    : QObject(parent)
    , m_phoneType(phoneType)
{ }

bool Device::isIntegratedSoftphone() const
{
    return m_phoneType == QLatin1String(IntegratedSoftphoneType);
}

} // namespace data
