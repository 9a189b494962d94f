#pragma once

#include <QString>

namespace util {

// The HTML fragment of a chat text for a rich-text label: web addresses and telephone
// numbers become links drawn in `color` (a "#rrggbb" name), everything else is escaped, and
// the whole is wrapped in a pre-wrap <div>. An empty text comes back empty.
QString formatChatText(const QString& text, const QString& color);

// The Markdown form of a chat text: web addresses and telephone numbers become Markdown
// links, everything else passes through unchanged. An empty text comes back empty.
QString formatChatTextMarkdown(const QString& text);

} // namespace util
