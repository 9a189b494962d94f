#pragma once

#include <QList>
#include <QtGlobal>

namespace qv {

// One step of a call-progress tone: one or two frequencies for onMs, then silence for offMs. A
// tone is a list of steps, played in order and looped.
struct ToneDescription
{
    qint16 freq1 = 0; // Hz
    qint16 freq2 = 0; // Hz, 0 for a single frequency
    qint16 onMs = 0;
    qint16 offMs = 0;
    qint16 volume = 0; // peak amplitude, 1 to 32767; 0 for the default 12288
    qint16 flags = 0;

    bool operator==(const ToneDescription&) const = default;
};

using ToneDescriptionList = QList<ToneDescription>;

} // namespace qv
