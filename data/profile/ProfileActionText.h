#pragma once

#include <QString>

namespace data {
class SignedInUser;
}

namespace data::profile {

// Pieces of the actions' one-line descriptions, which are rich text.
class ProfileActionText
{
public:
    // The full name of the roster item with that resource name (a team, a group), escaped for rich
    // text, or the fallback when the roster has none.
    static QString rosterName(data::SignedInUser* account, const QString& name, const QString& fallback);
};

} // namespace data::profile
