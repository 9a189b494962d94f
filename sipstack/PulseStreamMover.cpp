#include "sipstack/PulseStreamMover.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QLoggingCategory>

#include <pulse/pulseaudio.h>
#include <unistd.h>

namespace qv {

namespace {
Q_LOGGING_CATEGORY(lcMover, "sipstack.PulseStreamMover")

constexpr int stepTimeoutMs = 1000;
// The name that the library's sound cards give their streams.
constexpr char callStreamName[] = "phone";

// One short connection to the sound server on a main loop of the caller's thread.
class Connection
{
public:
    Connection()
    {
        m_loop = pa_mainloop_new();
        if (!m_loop)
            return;
        m_context = pa_context_new(pa_mainloop_get_api(m_loop), "quvera call sound");
        if (!m_context || pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return;
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(m_context);
            if (state == PA_CONTEXT_READY) {
                m_ready = true;
                return;
            }
            if (!PA_CONTEXT_IS_GOOD(state) || clock.hasExpired(stepTimeoutMs) || !iterate())
                return;
        }
    }

    ~Connection()
    {
        if (m_context) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        if (m_loop)
            pa_mainloop_free(m_loop);
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool isReady() const { return m_ready; }
    pa_context* context() const { return m_context; }

    // Runs the loop until the operation is done; false when it was not done in time.
    bool wait(pa_operation* operation)
    {
        if (!operation)
            return false;
        QElapsedTimer clock;
        clock.start();
        bool done = true;
        while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING) {
            if (clock.hasExpired(stepTimeoutMs) || !iterate()) {
                pa_operation_cancel(operation);
                done = false;
                break;
            }
        }
        pa_operation_unref(operation);
        return done;
    }

private:
    // One turn of the loop, waiting at most 10 ms for the server.
    bool iterate()
    {
        return pa_mainloop_prepare(m_loop, 10000) >= 0 && pa_mainloop_poll(m_loop) >= 0
            && pa_mainloop_dispatch(m_loop) >= 0;
    }

    pa_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    bool m_ready = false;
};

struct DeviceLookup
{
    QByteArray description;
    uint32_t index = PA_INVALID_INDEX;
};

template<typename Info>
void onDevice(pa_context*, const Info* info, int eol, void* data)
{
    auto* lookup = static_cast<DeviceLookup*>(data);
    if (eol || !info || lookup->index != PA_INVALID_INDEX)
        return;
    if (info->description && lookup->description == info->description)
        lookup->index = info->index;
}

struct StreamLookup
{
    QByteArray processId = QByteArray::number(qint64(::getpid()));
    uint32_t device = PA_INVALID_INDEX;
    QList<uint32_t> streams;
};

bool isCallStream(const pa_proplist* properties, const QByteArray& processId)
{
    const char* name = pa_proplist_gets(properties, PA_PROP_MEDIA_NAME);
    const char* process = pa_proplist_gets(properties, PA_PROP_APPLICATION_PROCESS_ID);
    return name && process && qstrcmp(name, callStreamName) == 0 && processId == process;
}

void onSinkInput(pa_context*, const pa_sink_input_info* info, int eol, void* data)
{
    auto* lookup = static_cast<StreamLookup*>(data);
    if (!eol && info && info->sink != lookup->device && isCallStream(info->proplist, lookup->processId))
        lookup->streams.append(info->index);
}

void onSourceOutput(pa_context*, const pa_source_output_info* info, int eol, void* data)
{
    auto* lookup = static_cast<StreamLookup*>(data);
    if (!eol && info && info->source != lookup->device && isCallStream(info->proplist, lookup->processId))
        lookup->streams.append(info->index);
}

void onMoved(pa_context*, int success, void* data)
{
    if (success)
        ++*static_cast<int*>(data);
}

// The streams of one direction onto the device of that description; -1 when the device is not
// found or the server does not answer.
template<bool playback>
int moveTo(Connection& connection, const QString& description)
{
    pa_context* context = connection.context();
    DeviceLookup device { description.toUtf8() };
    pa_operation* listDevices = playback
        ? pa_context_get_sink_info_list(context, &onDevice<pa_sink_info>, &device)
        : pa_context_get_source_info_list(context, &onDevice<pa_source_info>, &device);
    if (!connection.wait(listDevices) || device.index == PA_INVALID_INDEX)
        return -1;
    StreamLookup streams;
    streams.device = device.index;
    pa_operation* listStreams = playback
        ? pa_context_get_sink_input_info_list(context, &onSinkInput, &streams)
        : pa_context_get_source_output_info_list(context, &onSourceOutput, &streams);
    if (!connection.wait(listStreams))
        return -1;
    int moved = 0;
    for (const uint32_t stream : std::as_const(streams.streams)) {
        pa_operation* move = playback
            ? pa_context_move_sink_input_by_index(context, stream, device.index, &onMoved, &moved)
            : pa_context_move_source_output_by_index(context, stream, device.index, &onMoved, &moved);
        if (!connection.wait(move))
            return -1;
    }
    return moved;
}

} // namespace

PulseStreamMover::Result PulseStreamMover::move(
    const QString& sinkDescription, const QString& sourceDescription)
{
    Result result;
    if (sinkDescription.isEmpty() && sourceDescription.isEmpty())
        return result;
    Connection connection;
    if (!connection.isReady()) {
        qCInfo(lcMover) << "No sound server: the call's sound stays where it is";
        return result;
    }
    result.ok = true;
    if (!sinkDescription.isEmpty()) {
        const int moved = moveTo<true>(connection, sinkDescription);
        result.ok = moved >= 0;
        result.movedPlayback = qMax(moved, 0);
    }
    if (!sourceDescription.isEmpty()) {
        const int moved = moveTo<false>(connection, sourceDescription);
        result.ok = result.ok && moved >= 0;
        result.movedRecording = qMax(moved, 0);
    }
    qCDebug(lcMover) << "Call streams moved to" << sinkDescription << sourceDescription << ":"
                     << result.movedPlayback << "playing," << result.movedRecording << "recording, ok"
                     << result.ok;
    return result;
}

} // namespace qv
