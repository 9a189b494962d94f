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
// The Jabra headset library when this computer has one (looked up at run time by its usual file
// names, or the file QV_JABRA_LIBRARY names); null otherwise, with one log line.
std::unique_ptr<jabra::JabraSdk> createJabraSdk();

} // namespace platform
