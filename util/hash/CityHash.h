#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace util {

// CityHash64 as the CityHash 1.0 releases compute it (the later 1.1 releases give other values).
// The subscription order of contacts depends on it, so it must stay bit for bit the same.
class CityHash
{
public:
    static std::uint64_t hash64(const char* data, std::size_t length);
    static std::uint64_t hash64(const QByteArray& data)
    {
        return hash64(data.constData(), std::size_t(data.size()));
    }
};

} // namespace util
