#include "data/device/DynamicLocationQmlProxy.h"

namespace data {

DynamicLocationQmlProxy::DynamicLocationQmlProxy() = default;

DynamicLocationQmlProxy::DynamicLocationQmlProxy(const DynamicLocationPtr& location)
    : m_location(location)
{ }

} // namespace data
