#pragma once

#include <QList>
#include <QStringView>

namespace util {

// One web address found in a text: the code units [start, end).
struct WebAddressSpan
{
    qsizetype start = 0;
    qsizetype end = 0;

    friend bool operator==(const WebAddressSpan&, const WebAddressSpan&) = default;
};

// The web addresses of a chat text, left to right and not overlapping, in time linear in the
// length of the text. Three forms are recognised, tried in this order at each position:
//  - a scheme "http://", "https://" or "ftp://" (any letter case) and everything up to the next
//    white space;
//  - from a word boundary, "http:" or "https:" followed by one to three slashes or a letter, digit
//    or "%", or a host name ending in a dot, a top-level domain and "/"; then a path, which does not
//    end in punctuation or a closing quote and takes parentheses only in balanced groups;
//  - from a word boundary, a bare domain name (labels of letters and digits joined by dots and
//    hyphens, the last one a top-level domain) not next to "@", with an optional "/".
// Letters, digits, word boundaries and white space are those of ASCII.
QList<WebAddressSpan> findWebAddresses(QStringView text);

// Whether the label (any letter case) is one of the top-level domains that the addresses use.
bool isTopLevelDomain(QStringView label);

} // namespace util
