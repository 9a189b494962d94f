#pragma once

#include "platform/AudioDeviceWatcher.h"

namespace platform {

// For a system without device notifications: nothing is ever reported.
class DummyAudioDeviceWatcher : public AudioDeviceWatcher
{
    Q_OBJECT

public:
    using AudioDeviceWatcher::AudioDeviceWatcher;

    bool start() override { return false; }
    bool isAvailable() const override { return false; }
};

} // namespace platform
