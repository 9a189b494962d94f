#include "engine/ToneWavWriter.h"

#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv {

namespace {

// Short ramps at the edges of each burst keep the tone free of clicks.
constexpr int fadeInMs = 1;
constexpr int fadeOutMs = 2;

void appendLe16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendLe32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

QByteArray ToneWavWriter::render(const ToneDescriptionList& tones, int sampleRate)
{
    QByteArray samples;
    for (const ToneDescription& tone : tones) {
        const int onSamples = std::max(0, int(qint64(tone.onMs) * sampleRate / 1000));
        const int offSamples = std::max(0, int(qint64(tone.offMs) * sampleRate / 1000));
        const double volume = tone.volume > 0 ? tone.volume : defaultVolume;
        const int fadeIn = std::min(onSamples / 2, fadeInMs * sampleRate / 1000);
        const int fadeOut = std::min(onSamples / 2, fadeOutMs * sampleRate / 1000);
        for (int i = 0; i < onSamples; ++i) {
            const double t = double(i) / sampleRate;
            double value = std::sin(2 * std::numbers::pi * tone.freq1 * t);
            if (tone.freq2 > 0)
                value = (value + std::sin(2 * std::numbers::pi * tone.freq2 * t)) / 2;
            double gain = 1.0;
            if (i < fadeIn)
                gain = double(i) / fadeIn;
            else if (onSamples - i <= fadeOut)
                gain = double(onSamples - i - 1) / fadeOut;
            appendLe16(samples, quint16(qint16(std::lround(value * volume * gain))));
        }
        samples.append(QByteArray(qsizetype(offSamples) * 2, '\0'));
    }

    QByteArray wav;
    wav.reserve(44 + samples.size());
    wav.append("RIFF");
    appendLe32(wav, quint32(36 + samples.size()));
    wav.append("WAVEfmt ");
    appendLe32(wav, 16); // format chunk size
    appendLe16(wav, 1); // PCM
    appendLe16(wav, 1); // mono
    appendLe32(wav, quint32(sampleRate));
    appendLe32(wav, quint32(sampleRate * 2)); // bytes per second
    appendLe16(wav, 2); // bytes per frame
    appendLe16(wav, 16); // bits per sample
    wav.append("data");
    appendLe32(wav, quint32(samples.size()));
    wav.append(samples);
    return wav;
}

bool ToneWavWriter::write(const QString& path, const ToneDescriptionList& tones, int sampleRate)
{
    if (tones.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(render(tones, sampleRate));
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.commit();
}

} // namespace qv
