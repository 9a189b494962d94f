#pragma once

namespace platform {

// The system's privacy permissions that the client's features need: the microphone for the
// softphone, screen capture for screen sharing, and the accessibility trust that reading the
// selection for click-to-dial may need. Asked each time; nothing is cached.
class Permissions
{
public:
    enum class Status {
        Granted,
        Denied,
        // The user has not been asked yet; requesting asks.
        NotDetermined,
    };

    virtual ~Permissions() = default;

    virtual Status microphone() const = 0;
    // Asks the user where the system asks; the answer.
    virtual Status requestMicrophone() = 0;
    virtual Status screenCapture() const = 0;
    virtual Status requestScreenCapture() = 0;
    virtual bool accessibilityTrusted() const = 0;
};

} // namespace platform
