#pragma once

#include <cstddef>
#include <cstdint>

// The area-code, number-length and place-name tables of the phone-number formatter,
// generated at build time from the installed phone-number prefix data. Four parallel
// arrays of entryCount entries, sorted by key; constant data, nothing runs at start-up.
namespace util::areacodes {

extern const std::size_t entryCount;

// Key: the prefix (calling code first) filled with zeros on the right to 15 digits.
extern const std::uint64_t areacodemap[];
// Low four bits: calling-code length; high four bits: prefix digits after the calling code.
extern const std::uint8_t lengthmap[];
// English and German names as indexes into nameOffsets; 0 is the empty name.
extern const std::uint16_t nameMapEN[];
extern const std::uint16_t nameMapDE[];

// Offsets of the NUL-terminated UTF-8 names in namePool.
extern const std::uint32_t nameOffsets[];
extern const char namePool[];

inline const char* name(std::uint16_t index)
{
    return namePool + nameOffsets[index];
}

} // namespace util::areacodes
