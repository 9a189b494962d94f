#include "platform/hid/HidField.h"

namespace platform::hid {

namespace {

uint32_t readBits(const QByteArray& data, int offset, int size)
{
    uint32_t raw = 0;
    for (int bit = 0; bit < size && bit < 32; ++bit) {
        const int at = offset + bit;
        if (at / 8 >= data.size())
            break;
        if (uint8_t(data.at(at / 8)) & (1u << (at % 8)))
            raw |= 1u << bit;
    }
    return raw;
}

int32_t signExtended(uint32_t raw, int size)
{
    if (size <= 0 || size >= 32)
        return int32_t(raw);
    const uint32_t sign = 1u << (size - 1);
    return int32_t((raw ^ sign) - sign);
}

} // namespace

int32_t HidField::value(const QByteArray& data) const
{
    if (bitSize <= 0 || bitSize > 32)
        return 0;
    if (!array) {
        const uint32_t raw = readBits(data, bitOffset, bitSize);
        return logicalMinimum < 0 ? signExtended(raw, bitSize) : int32_t(raw);
    }
    for (int slot = 0; slot < count; ++slot) {
        const uint32_t raw = readBits(data, bitOffset + slot * bitSize, bitSize);
        const int32_t slotValue = logicalMinimum < 0 ? signExtended(raw, bitSize) : int32_t(raw);
        if (slotValue == arrayValue)
            return 1;
    }
    return 0;
}

void HidField::setSlot(QByteArray& data, int slot, uint32_t raw) const
{
    if (bitSize <= 0 || bitSize > 32 || slot < 0 || slot >= count)
        return;
    const int offset = bitOffset + slot * bitSize;
    const qsizetype needed = (offset + bitSize + 7) / 8;
    if (data.size() < needed)
        data.append(needed - data.size(), '\0');
    for (int bit = 0; bit < bitSize; ++bit) {
        const int at = offset + bit;
        char& byte = data[at / 8];
        if (raw & (1u << bit))
            byte = char(uint8_t(byte) | (1u << (at % 8)));
        else
            byte = char(uint8_t(byte) & ~(1u << (at % 8)));
    }
}

} // namespace platform::hid
