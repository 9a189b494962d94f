#pragma once

#include "engine/ToneDescription.h"

#include <QByteArray>
#include <QString>

namespace qv {

// Renders a tone list into a WAV file (16-bit PCM, mono) that holds one round of the list, so
// that a player looping the file plays the tone.
class ToneWavWriter
{
public:
    static constexpr int defaultSampleRate = 16000;
    static constexpr qint16 defaultVolume = 12288;

    static QByteArray render(const ToneDescriptionList& tones, int sampleRate = defaultSampleRate);
    // Writes the file owner-readable, replacing one that exists. False when the list is empty or
    // the file cannot be written.
    static bool write(
        const QString& path, const ToneDescriptionList& tones, int sampleRate = defaultSampleRate);
};

} // namespace qv
