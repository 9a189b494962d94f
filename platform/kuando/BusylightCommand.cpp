#include "platform/kuando/BusylightCommand.h"

namespace kuando {

namespace {

constexpr uint8_t kNoSound = 0x80;

} // namespace

CommandStep::CommandStep(uint8_t command, uint8_t repeat, uint8_t red, uint8_t green, uint8_t blue,
    uint8_t onTime, uint8_t offTime, uint8_t audio)
{
    const uint8_t bytes[] = { command, repeat, red, green, blue, onTime, offTime, audio };
    for (int i = 0; i < 8; ++i)
        setByte(i, bytes[i]);
}

void CommandStep::setByte(int index, uint8_t value)
{
    const int shift = 8 * index;
    m_value = (m_value & ~(uint64_t(0xFF) << shift)) | (uint64_t(value) << shift);
}

void CommandStep::setAudioByte(BusylightSoundClip clip, BusylightVolume volume)
{
    setByte(7, uint8_t(kNoSound | ((clip & 0x0F) << 3) | (volume & 7)));
}

void BusylightCommand::AddStep(const CommandStep& step)
{
    if (m_steps.size() < MaxSteps)
        m_steps.append(step);
}

QByteArray BusylightCommand::generateBytes() const
{
    QByteArray report(ReportSize, '\0');
    for (int i = 0; i < m_steps.size(); ++i) {
        for (int b = 0; b < 8; ++b) {
            uint8_t value = m_steps[i].byte(b);
            if (b == 0 && value < 0x10)
                value += 0x10;
            report[8 * i + b] = char(value);
        }
    }
    const uint8_t fixed[] = { 0x06, 0x04, 0x55, 0xFF, 0xFF, 0xFF };
    for (int i = 0; i < 6; ++i)
        report[56 + i] = char(fixed[i]);
    uint32_t sum = 0;
    for (int i = 0; i < 62; ++i)
        sum += uint8_t(report[i]);
    report[62] = char((sum >> 8) & 0xFF);
    report[63] = char(sum & 0xFF);
    return report;
}

BusylightCommand BusylightCommand::single(const CommandStep& step)
{
    BusylightCommand command;
    command.AddStep(step);
    return command;
}

BusylightCommand BusylightCommand::keepalive()
{
    return single(CommandStep(0x8F, 0, 0, 0, 0, 0, 0, kNoSound));
}

BusylightCommand BusylightCommand::off()
{
    return single(CommandStep(0x00, 0, 0, 0, 0, 0, 0, kNoSound));
}

BusylightCommand BusylightCommand::red()
{
    return single(CommandStep(0x00, 0, 0xFF, 0, 0, 0, 0, kNoSound));
}

BusylightCommand BusylightCommand::green()
{
    return single(CommandStep(0x00, 0, 0, 0xFF, 0, 0, 0, kNoSound));
}

BusylightCommand BusylightCommand::yellow()
{
    return single(CommandStep(0x00, 0, 0xFF, 0xFF, 0, 0, 0, kNoSound));
}

BusylightCommand BusylightCommand::yellowWithJingle(BusylightSoundClip clip, BusylightVolume volume)
{
    CommandStep step(0x01, 4, 0xFF, 0xFF, 0, 3, 2, kNoSound);
    if (clip >= 0)
        step.setAudioByte(clip, volume);
    return single(step);
}

} // namespace kuando
