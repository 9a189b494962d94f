#pragma once

#include <cstdint>

// The usages of the HID Usage Tables that a headset's telephony controls are declared with, each as
// its page in the high 16 bits and its id in the low 16 bits (as a 4-byte Usage item writes it).
namespace platform::hid {

constexpr uint32_t usage(uint16_t page, uint16_t id)
{
    return uint32_t(page) << 16 | id;
}

constexpr uint16_t usagePage(uint32_t usage)
{
    return uint16_t(usage >> 16);
}

namespace page {
constexpr uint16_t Led = 0x08;
constexpr uint16_t Button = 0x09;
constexpr uint16_t Telephony = 0x0B;
} // namespace page

namespace usages {
// Telephony page (0x0B): the application collections of a telephone, a handset and a headset.
constexpr uint32_t Phone = usage(page::Telephony, 0x01);
constexpr uint32_t Handset = usage(page::Telephony, 0x04);
constexpr uint32_t Headset = usage(page::Telephony, 0x05);
// Its controls.
constexpr uint32_t HookSwitch = usage(page::Telephony, 0x20);
constexpr uint32_t Flash = usage(page::Telephony, 0x21);
constexpr uint32_t PhoneMute = usage(page::Telephony, 0x2F);
constexpr uint32_t LineBusyTone = usage(page::Telephony, 0x97);
// The programmable buttons of a telephony collection are buttons of the Button page (0x09).
constexpr uint32_t Button1 = usage(page::Button, 0x01);
constexpr uint32_t Button2 = usage(page::Button, 0x02);
// LED page (0x08): the indicators that the host sets.
constexpr uint32_t MuteLed = usage(page::Led, 0x09);
constexpr uint32_t OffHookLed = usage(page::Led, 0x17);
constexpr uint32_t RingLed = usage(page::Led, 0x18);
constexpr uint32_t HoldLed = usage(page::Led, 0x20);
constexpr uint32_t MicrophoneLed = usage(page::Led, 0x21);
} // namespace usages

} // namespace platform::hid
