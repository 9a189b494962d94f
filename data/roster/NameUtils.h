#pragma once

#include <QString>

#include <optional>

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

    // The number of a server event id ("events/event-42" gives 42): the unsigned decimal after its
    // last "-"; ids are compared only by that number. nullopt when there is no "-" after the first
    // character or the text behind it is not plain digits.
    static std::optional<quint64> eventIdNumber(const QString& eventId);
    // The same, 0 for an id without a number.
    static quint64 eventIdToNumber(const QString& eventId);
};

} // namespace data
