#pragma once

#include <QString>
#include <QStringList>

// The built-in emoji tables of the emoji picker. Every table is constant data that is
// turned into Qt containers on its first use and read without locks afterwards.
namespace util::emoji {

// The emoji of one picker category ("Smileys & People", "Animals & Nature", "Food & Drink",
// "Travel & Places", "Activities", "Objects", "Symbols", "Flags") in display order; an empty
// list for any other name. Names compare exactly.
QStringList categoryEmojis(const QString& category);

// The category names in table order.
QStringList categoryNames();

// The skin-tone forms offered for an emoji of the picker, the emoji itself first; an empty
// list for an emoji without them. Only the exact key finds its list.
QStringList skinToneVariants(const QString& emoji);

// Number of emoji that have skin-tone forms.
int skinToneVariantKeyCount();

// True for a code point with the Emoji or Extended_Pictographic property, apart from the
// ASCII characters "#", "*" and the digits.
bool isPictographic(char32_t codePoint);

// True when the text is not empty and is made of emoji only: pictographs with their
// modifiers, joiners, variation selectors, tags, flags and keycaps. Blanks, letters
// (of any script) and digits make it false.
bool isEmojiOnly(const QString& text);

} // namespace util::emoji
