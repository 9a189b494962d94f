#pragma once

#include <memory>

namespace kuando {
class AbstractKuandoNative;
}

namespace platform {

class AbstractNativeUsbMonitor;

// The USB monitor and the Busylight access of the system the program runs on; where the system
// has none, they see no device.
std::unique_ptr<AbstractNativeUsbMonitor> createUsbMonitor();
std::unique_ptr<kuando::AbstractKuandoNative> createKuandoNative();

} // namespace platform
