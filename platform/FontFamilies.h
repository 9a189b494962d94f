#pragma once

#include <QStringList>

namespace platform {

// Leaves the system's fonts of these families out of the fonts the program can use, so that the
// faces the program brings along (added later as application fonts) are the only ones of those
// names. Otherwise the font database may pick an installed copy of the same family instead, which
// can be another version of it, or a compressed web font that is unpacked on every start (the
// icon font's WOFF2 copy, a few milliseconds of the first frame). Takes effect only when called
// before the program first uses a font. Returns whether the system's fonts are now read without
// them; where the system has no font configuration to change, false and nothing happens.
bool hideSystemFontFamilies(const QStringList& families);

} // namespace platform
