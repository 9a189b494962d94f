#pragma once

#include <QString>

namespace util::icons {

// The code point of a Material Icons name as a one-character string (a surrogate pair above
// U+FFFF), or an empty string when the name is no icon. Names compare exactly. Besides the
// ligatures of the icon font the table knows the nine icons of our own that the font
// carries without a name at U+EC00..U+EC08.
QString materialCodePoint(const QString& iconName);

// Number of names in the table.
int materialIconCount();

} // namespace util::icons
