#pragma once

#include "platform/AudioDeviceWatcher.h"

struct pa_context;
struct pa_threaded_mainloop;

namespace platform {

// Device notifications of PulseAudio (or PipeWire's PulseAudio server): a subscription to the
// sinks, sources and cards, on libpulse's own thread; each device that comes or goes is reported
// on the watcher's thread. The server is the one libpulse finds (PULSE_SERVER, XDG_RUNTIME_DIR).
class PulseAudioDeviceWatcher : public AudioDeviceWatcher
{
    Q_OBJECT

public:
    explicit PulseAudioDeviceWatcher(QObject* parent = nullptr);
    ~PulseAudioDeviceWatcher() override;

    bool start() override;
    bool isAvailable() const override { return m_subscribed; }

private:
    static void onContextState(pa_context* context, void* self);
    void close();

    pa_threaded_mainloop* m_mainloop = nullptr;
    pa_context* m_context = nullptr;
    bool m_subscribed = false;
};

} // namespace platform
