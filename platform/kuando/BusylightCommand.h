#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>

namespace kuando {

// The sound clip number of the device (1 to 10); a negative value plays no sound.
using BusylightSoundClip = int;
// The device's volume code (0 to 7).
using BusylightVolume = int;

// One step of a Busylight's light program, the eight bytes it takes in the report: byte 0 the
// command (opcode in the high nibble), repeat count, red, green, blue, on time and off time in
// tenths of a second, and the audio byte. Held as one 64-bit value, byte 0 least significant.
class CommandStep
{
public:
    CommandStep() = default;
    CommandStep(uint8_t command, uint8_t repeat, uint8_t red, uint8_t green, uint8_t blue, uint8_t onTime,
        uint8_t offTime, uint8_t audio);

    uint8_t byte(int index) const { return uint8_t(m_value >> (8 * index)); }
    void setByte(int index, uint8_t value);
    // 0x80 (audio update) with the clip in bits 6 to 3 and the volume in bits 2 to 0.
    void setAudioByte(BusylightSoundClip clip, BusylightVolume volume);
    uint64_t value() const { return m_value; }

private:
    uint64_t m_value = 0;
};

// A command for the device: at most seven steps, written as the 64-byte output report.
class BusylightCommand
{
public:
    static constexpr int MaxSteps = 7;
    static constexpr int ReportSize = 64;

    // Appends the step; an eighth and every later step are dropped.
    void AddStep(const CommandStep& step);
    const QList<CommandStep>& steps() const { return m_steps; }

    // The steps at 8 bytes each (a command byte below 0x10 goes out as 0x10 plus the value), the
    // fixed bytes 06 04 55 FF FF FF at 56 to 61, and the sum of bytes 0 to 61 (modulo 65536, high
    // byte first) at 62 and 63.
    QByteArray generateBytes() const;

    static BusylightCommand keepalive();
    static BusylightCommand off();
    static BusylightCommand red();
    static BusylightCommand green();
    static BusylightCommand yellow();
    // Flashing yellow with a ring sound (none when the clip is negative).
    static BusylightCommand yellowWithJingle(BusylightSoundClip clip, BusylightVolume volume);

    bool operator==(const BusylightCommand& other) const { return generateBytes() == other.generateBytes(); }

private:
    static BusylightCommand single(const CommandStep& step);

    QList<CommandStep> m_steps;
};

} // namespace kuando
