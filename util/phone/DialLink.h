#pragma once

#include <QString>

namespace util {

// Whether the text is a link that dials: one of the schemes "tel", "callto" or "sip" (any case)
// followed by a colon.
bool isDialLink(const QString& text);

// The dialable number of a dial link: the text after the scheme's colon (and a "//" there), up to
// the first "@", ";" or "?", percent-decoded, in canonical form. Empty when the text is no dial
// link or names no number. The link is never read as a URL with a host: "tel:+4930123" is no
// address.
QString numberFromDialLink(const QString& link);

} // namespace util
