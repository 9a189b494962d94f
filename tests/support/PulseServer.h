#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// A private PulseAudio server for one test program: its own runtime directory, only null sinks,
// no authentication, never exiting while idle. start() points this process at it
// (XDG_RUNTIME_DIR, PULSE_SERVER), so it must run before anything talks to a sound server.
// Devices are plugged and unplugged with pactl, as a user's would come and go. The destructor
// ends the server by its process id.
class PulseServer
{
public:
    PulseServer();
    ~PulseServer();

    // Starts the server with one null sink of each (name, description) pair; false when it does
    // not come up within a few seconds.
    bool start(const QList<QPair<QString, QString>>& sinks);

    // Plugs a null sink (or a null source, a microphone that records silence); the module's
    // index, or -1.
    int plugSink(const QString& name, const QString& description);
    int plugSource(const QString& name, const QString& description);
    bool unplug(int module);

    // The name of the sink of every playback stream ("pactl list sink-inputs").
    QStringList sinkInputSinks() const;
    // The name of the source of every recording stream ("pactl list source-outputs").
    QStringList sourceOutputSources() const;
    // The index of the sink of that name, or -1.
    int sinkIndex(const QString& name) const;

    // Runs pactl against the server; its standard output, empty on failure.
    QString pactl(const QStringList& arguments, bool* ok = nullptr) const;

    QString serverAddress() const;

private:
    int loadModule(const QStringList& arguments);
    // kind: "sink" or "source"; the name of the device of every stream of that kind.
    QStringList streamDevices(const QString& kind) const;

    QTemporaryDir m_dir;
    QProcess m_server;
};

} // namespace testsupport
