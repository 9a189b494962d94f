/*
 * Computes a 64-bit hash of a byte string, choosing one of four routines by length: up to 16, 32
 * or 64 bytes, or longer. All of them mix little-endian words by multiplication, rotation and xor,
 * and finish in hashLen16 or shiftMix. The arithmetic relies on unsigned values wrapping at 64
 * bits. The result depends on the exact constants and order of steps, so a change to either alters
 * hashes that were stored or exchanged.
 */
#include "util/hash/CityHash.h"

#include <QtEndian>

#include <cstring>
#include <utility>

namespace util {

namespace {

using u64 = std::uint64_t;
using u32 = std::uint32_t;

constexpr u64 k0 = 0xc3a5c85c97cb3127ULL;
constexpr u64 k1 = 0xb492b66fbe98f273ULL;
constexpr u64 k2 = 0x9ae16a3b2f90404fULL;
constexpr u64 k3 = 0xc949d7c7509e6557ULL;

// Reads are little-endian whatever the machine, so the hash is the same everywhere.
u64 fetch64(const char* p)
{
    return qFromLittleEndian<quint64>(p);
}

u32 fetch32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}

u64 rotate(u64 value, int shift)
{
    // Shifting a 64-bit value by 64 is undefined in C++, so a shift of 0 needs its own case.
    return shift == 0 ? value : ((value >> shift) | (value << (64 - shift)));
}

// For shifts known to be 1 to 63.
u64 rotateByAtLeast1(u64 value, int shift)
{
    return (value >> shift) | (value << (64 - shift));
}

u64 shiftMix(u64 value)
{
    return value ^ (value >> 47);
}

u64 hashLen16(u64 low, u64 high)
{
    constexpr u64 mul = 0x9ddfea08eb382d69ULL;
    u64 a = (low ^ high) * mul;
    a ^= (a >> 47);
    u64 b = (high ^ a) * mul;
    b ^= (b >> 47);
    b *= mul;
    return b;
}

u64 hashLen0to16(const char* s, std::size_t len)
{
    if (len > 8) {
        const u64 a = fetch64(s);
        // The two reads overlap below 16 bytes: for length 10 they take bytes 0-7 and 2-9, so
        // nothing is missed and nothing beyond the end is read.
        const u64 b = fetch64(s + len - 8);
        return hashLen16(a, rotateByAtLeast1(b + len, int(len))) ^ b;
    }
    if (len >= 4) {
        const u64 a = fetch32(s);
        return hashLen16(len + (a << 3), fetch32(s + len - 4));
    }
    if (len > 0) {
        // First, middle and last byte cover lengths 1 to 3; for length 1 all three are the same
        // byte.
        const std::uint8_t a = std::uint8_t(s[0]);
        const std::uint8_t b = std::uint8_t(s[len >> 1]);
        const std::uint8_t c = std::uint8_t(s[len - 1]);
        const u32 y = u32(a) + (u32(b) << 8);
        const u32 z = u32(len) + (u32(c) << 2);
        return shiftMix(y * k2 ^ z * k3) * k2;
    }
    // Empty input gives a constant without reading s.
    return k2;
}

u64 hashLen17to32(const char* s, std::size_t len)
{
    const u64 a = fetch64(s) * k1;
    const u64 b = fetch64(s + 8);
    const u64 c = fetch64(s + len - 8) * k2;
    const u64 d = fetch64(s + len - 16) * k0;
    return hashLen16(rotate(a - b, 43) + rotate(c, 30) + d, a + rotate(b ^ k3, 20) - c + len);
}

std::pair<u64, u64> weakHashLen32WithSeeds(u64 w, u64 x, u64 y, u64 z, u64 a, u64 b)
{
    a += w;
    b = rotate(b + a + z, 21);
    const u64 c = a;
    a += x;
    a += y;
    b += rotate(a, 44);
    return { a + z, b + c };
}

std::pair<u64, u64> weakHashLen32WithSeeds(const char* s, u64 a, u64 b)
{
    return weakHashLen32WithSeeds(fetch64(s), fetch64(s + 8), fetch64(s + 16), fetch64(s + 24), a, b);
}

// Mixes the first 32 and the last 32 bytes in two similar rounds, which together cover 33 to 64
// bytes, overlapping below 64.
u64 hashLen33to64(const char* s, std::size_t len)
{
    u64 z = fetch64(s + 24);
    u64 a = fetch64(s) + (len + fetch64(s + len - 16)) * k0;
    u64 b = rotate(a + z, 52);
    u64 c = rotate(a, 37);
    a += fetch64(s + 8);
    c += rotate(a, 7);
    a += fetch64(s + 16);
    const u64 vf = a + z;
    const u64 vs = b + rotate(a, 31) + c;
    a = fetch64(s + 16) + fetch64(s + len - 32);
    z = fetch64(s + len - 8);
    b = rotate(a + z, 52);
    c = rotate(a, 37);
    a += fetch64(s + len - 24);
    c += rotate(a, 7);
    a += fetch64(s + len - 16);
    const u64 wf = a + z;
    const u64 ws = b + rotate(a, 31) + c;
    const u64 r = shiftMix((vf + ws) * k2 + (wf + vs) * k0);
    return shiftMix(r * k0 + vs) * k2;
}

} // namespace

std::uint64_t CityHash::hash64(const char* s, std::size_t len)
{
    if (len <= 16)
        return hashLen0to16(s, len);
    if (len <= 32)
        return hashLen17to32(s, len);
    if (len <= 64)
        return hashLen33to64(s, len);

    // Longer input: 56 bytes of state over 64-byte chunks, starting from the tail.
    u64 x = fetch64(s);
    u64 y = fetch64(s + len - 16) ^ k1;
    u64 z = fetch64(s + len - 56) ^ k0;
    std::pair<u64, u64> v = weakHashLen32WithSeeds(s + len - 64, len, y);
    std::pair<u64, u64> w = weakHashLen32WithSeeds(s + len - 32, len * k1, k0);
    z += shiftMix(v.second) * k1;
    x = rotate(z + x, 39) * k1;
    y = rotate(y, 33) * k1;

    // Rounds down to whole chunks, leaving out a final full one, since the last 64 bytes went into
    // v and w above: 65 and 128 both give 64, 129 gives 128. Longer than 64 on entry, len is at
    // least 64 here, as the do loop needs.
    len = (len - 1) & ~std::size_t(63);
    do {
        x = rotate(x + y + v.first + fetch64(s + 16), 37) * k1;
        y = rotate(y + v.second + fetch64(s + 48), 42) * k1;
        x ^= w.second;
        y ^= v.first;
        z = rotate(z ^ w.first, 33);
        // v and w must be updated in this order and before the swap, because each uses the values
        // of x, y and z just computed.
        v = weakHashLen32WithSeeds(s, v.second * k1, x + w.first);
        w = weakHashLen32WithSeeds(s + 32, z + w.second, y);
        std::swap(z, x);
        s += 64;
        len -= 64;
    } while (len != 0);
    return hashLen16(hashLen16(v.first, w.first) + shiftMix(y) * k1 + z, hashLen16(v.second, w.second) + x);
}

} // namespace util
