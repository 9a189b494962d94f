#include "data/device/Device.h"

namespace data {

Device::Device(const QString& phoneType, QObject* parent)
    : QObject(parent)
    , m_type(phoneType)
{ }

Device::Device(const QString& id, const QString& name, const QString& type, const QStringList& capabilities)
    : m_id(id)
    , m_name(name)
    , m_type(type)
    , m_capabilities(capabilities)
{ }

Device::~Device() = default;

bool Device::isIntegratedSoftphone() const
{
    return m_type == QLatin1String(IntegratedSoftphoneType);
}

bool Device::isIntegratedExternalPhone() const
{
    return m_type == QLatin1String("Integrated External Phone");
}

void Device::setGsmOnly(bool gsmOnly)
{
    if (m_gsmOnly == gsmOnly)
        return;
    m_gsmOnly = gsmOnly;
    Q_EMIT gsmOnlyChanged();
}

} // namespace data
