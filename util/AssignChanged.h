#pragma once

namespace util {

// Stores the value in the member and reports whether it changed.
template<typename T>
bool assignChanged(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace util
