#include "data/device/DeviceQmlProxy.h"

namespace data {

DeviceQmlProxy::DeviceQmlProxy() = default;

DeviceQmlProxy::DeviceQmlProxy(const DevicePtr& device)
    : m_device(device)
{ }

} // namespace data
