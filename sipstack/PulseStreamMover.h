#pragma once

#include <QString>

namespace qv {

// Moves the running call sound of this process on the PulseAudio server to other devices.
//
// liblinphone opens a call's PulseAudio streams on the devices chosen when the call's audio
// starts and keeps them there: a device chosen later applies to the next call only. The streams
// that the library's sound cards open (named "phone", of this process) are moved here instead,
// with a short connection of their own. Devices are named as the library names them, by their
// PulseAudio description. Blocking, bounded by a timeout of a second per step; for the stack's
// thread.
class PulseStreamMover
{
public:
    struct Result
    {
        // The server was reached and the devices named were found (an empty name is not looked for).
        bool ok = false;
        int movedPlayback = 0;
        int movedRecording = 0;
    };

    // Moves the playback streams to the sink of the description sinkDescription and the recording
    // streams to the source of the description sourceDescription; an empty description leaves
    // that direction alone.
    static Result move(const QString& sinkDescription, const QString& sourceDescription);
};

} // namespace qv
