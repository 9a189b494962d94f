#pragma once

#include <QString>
#include <QVersionNumber>

namespace util {

// The running client's version text, <major>.R<build>_<commit>.
QString clientVersion();

// Parses a client version text ("<major>.<D|R><build>[_<tail>]") into the version
// (major, 0 for a development build "D" or 1 for a release build "R", build).
// Any other text gives the empty version, which compares lower than every other.
QVersionNumber clientVersionToQVersion(const QString& text);

} // namespace util
