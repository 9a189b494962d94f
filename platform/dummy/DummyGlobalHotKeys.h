#pragma once

#include "platform/GlobalHotKeys.h"

namespace platform {

// For a system without the capability.
class DummyGlobalHotKeys : public GlobalHotKeys
{
    Q_OBJECT

public:
    using GlobalHotKeys::GlobalHotKeys;

    bool isAvailable() const override { return false; }
    bool registerHotKey(const QString&, const QString&) override { return noteOutcome(Refusal::Unavailable); }
    void unregisterHotKey(const QString&) override { }
};

} // namespace platform
