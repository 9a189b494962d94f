#include "platform/linux/PulseAudioDeviceWatcher.h"

#include <QLoggingCategory>
#include <QMetaObject>

#include <pulse/pulseaudio.h>

namespace platform {

namespace {
Q_LOGGING_CATEGORY(lcWatcher, "platform.PulseAudioDeviceWatcher")

// On libpulse's thread.
void onEvent(pa_context* /*context*/, pa_subscription_event_type_t type, uint32_t /*index*/, void* self)
{
    // Volume and port changes come as "change": only devices that come or go count.
    const unsigned int kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    if (kind != PA_SUBSCRIPTION_EVENT_NEW && kind != PA_SUBSCRIPTION_EVENT_REMOVE)
        return;
    auto* watcher = static_cast<AudioDeviceWatcher*>(self);
    QMetaObject::invokeMethod(watcher, &AudioDeviceWatcher::devicesChanged, Qt::QueuedConnection);
}
} // namespace

PulseAudioDeviceWatcher::PulseAudioDeviceWatcher(QObject* parent)
    : AudioDeviceWatcher(parent)
{ }

PulseAudioDeviceWatcher::~PulseAudioDeviceWatcher()
{
    close();
}

bool PulseAudioDeviceWatcher::start()
{
    if (m_mainloop)
        return m_subscribed;
    m_mainloop = pa_threaded_mainloop_new();
    if (!m_mainloop)
        return false;
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_mainloop);
    m_context = pa_context_new(api, "quvera device watcher");
    if (!m_context) {
        close();
        return false;
    }
    pa_context_set_state_callback(m_context, &PulseAudioDeviceWatcher::onContextState, this);
    pa_context_set_subscribe_callback(m_context, &onEvent, this);

    pa_threaded_mainloop_lock(m_mainloop);
    if (pa_threaded_mainloop_start(m_mainloop) < 0
        || pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        pa_threaded_mainloop_unlock(m_mainloop);
        qCInfo(lcWatcher) << "No sound server: audio device changes are not followed";
        close();
        return false;
    }
    // Wait for the connection to settle one way or the other.
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(m_context);
        if (state == PA_CONTEXT_READY)
            break;
        if (!PA_CONTEXT_IS_GOOD(state)) {
            pa_threaded_mainloop_unlock(m_mainloop);
            qCInfo(lcWatcher) << "No sound server: audio device changes are not followed";
            close();
            return false;
        }
        pa_threaded_mainloop_wait(m_mainloop);
    }
    const auto mask = pa_subscription_mask_t(
        PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_CARD);
    if (pa_operation* operation = pa_context_subscribe(m_context, mask, nullptr, nullptr)) {
        pa_operation_unref(operation);
        m_subscribed = true;
    }
    pa_threaded_mainloop_unlock(m_mainloop);
    qCDebug(lcWatcher) << "Following the sound server's devices:" << m_subscribed;
    return m_subscribed;
}

void PulseAudioDeviceWatcher::onContextState(pa_context* /*context*/, void* self)
{
    auto* watcher = static_cast<PulseAudioDeviceWatcher*>(self);
    pa_threaded_mainloop_signal(watcher->m_mainloop, 0);
}

void PulseAudioDeviceWatcher::close()
{
    if (m_mainloop)
        pa_threaded_mainloop_stop(m_mainloop);
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    if (m_mainloop) {
        pa_threaded_mainloop_free(m_mainloop);
        m_mainloop = nullptr;
    }
    m_subscribed = false;
}

} // namespace platform
