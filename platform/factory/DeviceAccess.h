#pragma once

#include <memory>

namespace jabra {
class JabraSdk;
}

namespace kuando {
class AbstractKuandoNative;
}

namespace platform {

class AbstractNativeUsbMonitor;

// The USB monitor and the Busylight access of the system the program runs on; where the system
// has none, they see no device.
std::unique_ptr<AbstractNativeUsbMonitor> createUsbMonitor();
std::unique_ptr<kuando::AbstractKuandoNative> createKuandoNative();
// The Jabra headset library when this computer has one; null otherwise. No binding to the vendor's
// library is built for Debian (it ships none), so this is null here.
std::unique_ptr<jabra::JabraSdk> createJabraSdk();

} // namespace platform
