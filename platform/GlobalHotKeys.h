#pragma once

namespace platform {

// Keyboard shortcuts that reach the client while another program has the focus.
// An interface without operations yet: a system that lacks the capability reports it absent.
class GlobalHotKeys
{
public:
    virtual ~GlobalHotKeys() = default;

    virtual bool isAvailable() const = 0;
};

} // namespace platform
