#pragma once

#include <QString>

namespace util {

// The HTML fragment of a chat text for a rich-text label: web addresses and telephone
// numbers become links drawn in `color` (a "#rrggbb" name), everything else is escaped, and
// the whole is wrapped in a pre-wrap <div>. An empty text comes back empty.
QString formatChatText(const QString& text, const QString& color);

// The Markdown form of a chat text: web addresses and telephone numbers become Markdown
// links, Markdown typed by the user passes through, made safe by sanitizeChatMarkdown. An empty
// text comes back empty.
QString formatChatTextMarkdown(const QString& text);

// Markdown of a chat message as the views may show it: links only with an allowed scheme, no
// images and no raw HTML (so no styles either). What would break these rules is escaped and shown
// as text; everything else is left as it is, and a safe text comes back unchanged.
QString sanitizeChatMarkdown(const QString& markdown);

// Whether a link of a chat text may have this scheme: "http", "https", "mailto", "tel" and the
// client's own "quvera", in any letter case.
bool isAllowedLinkScheme(const QString& scheme);

} // namespace util
