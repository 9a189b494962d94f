#pragma once

#include <QString>

namespace data {

// Resource names of server entities ("users/user-5", "groups/group-3/participants/user-5").
// Minimal until the contacts subsystem lands: the parsers the roster store needs.
class NameUtils
{
public:
    // The digits of a last path part made of lower-case letters, a hyphen and digits; else empty.
    static QString idFromName(const QString& name);
    // True for a name whose last part starts with "group-".
    static bool isGroupName(const QString& name);
    // "groups/group-%1" for a participant name under that group; else empty.
    static QString participantToGroupName(const QString& participantName);
};

} // namespace data
