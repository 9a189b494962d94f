#include "util/phone/Levenshtein.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace util::levenshtein {

namespace {

// The base letter of an accented Latin-1 or Latin Extended-A letter, or 0 when the code
// point is not folded.
char foldedLetter(std::uint32_t c)
{
    if (c >= 0xC0 && c <= 0xFF) {
        // U+00C0 .. U+00FF; the multiplication and division signs are not folded.
        static constexpr char latin1[64 + 1]
            = "aaaaaaaceeeeiiiidnooooo\0ouuuuytsaaaaaaaceeeeiiiidnooooo\0ouuuuyty";
        return latin1[c - 0xC0];
    }
    if (c >= 0x100 && c <= 0x17F) {
        static constexpr char extendedA[128 + 1] = "aaaaaacccccccc" // U+0100 .. U+010D
                                                   "dddd" // U+010E .. U+0111
                                                   "eeeeeeeeee" // U+0112 .. U+011B
                                                   "gggggggg" // U+011C .. U+0123
                                                   "hhhh" // U+0124 .. U+0127
                                                   "iiiiiiiiiiii" // U+0128 .. U+0133
                                                   "jj" // U+0134 .. U+0135
                                                   "kk" // U+0136 .. U+0137
                                                   "\0" // U+0138 kra
                                                   "llllllllll" // U+0139 .. U+0142
                                                   "nnnnnn" // U+0143 .. U+0148
                                                   "\0" // U+0149 n preceded by apostrophe
                                                   "nn" // U+014A .. U+014B
                                                   "oooooooo" // U+014C .. U+0153
                                                   "rrrrrr" // U+0154 .. U+0159
                                                   "ssssssss" // U+015A .. U+0161
                                                   "tttttt" // U+0162 .. U+0167
                                                   "uuuuuuuuuuuu" // U+0168 .. U+0173
                                                   "ww" // U+0174 .. U+0175
                                                   "yyy" // U+0176 .. U+0178
                                                   "zzzzzz" // U+0179 .. U+017E
                                                   "s"; // U+017F long s
        return extendedA[c - 0x100];
    }
    if (c == 0x1E9E) // capital sharp s
        return 's';
    return 0;
}

bool isTrimmed(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

std::string normalizeName(const std::string& name)
{
    std::string result;
    result.reserve(name.size());

    const std::size_t size = name.size();
    std::size_t i = 0;
    while (i < size) {
        const auto lead = static_cast<unsigned char>(name[i]);
        std::size_t length = 1;
        std::uint32_t c = lead;
        if ((lead & 0xE0) == 0xC0 && size - i >= 2) {
            length = 2;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0 && size - i >= 3) {
            length = 3;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0 && size - i >= 4) {
            length = 4;
            c = lead & 0x07;
        }
        // The bytes after a lead byte are taken as they are, without checking their form.
        for (std::size_t k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(name[i + k]) & 0x3F);

        if (c < 0x80) {
            result.push_back(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c));
        } else if (const char folded = foldedLetter(c)) {
            result.push_back(folded);
        } else {
            result.append(name, i, length);
        }
        i += length;
    }

    const auto first = std::find_if_not(result.begin(), result.end(), isTrimmed);
    const auto last = std::find_if_not(result.rbegin(), std::make_reverse_iterator(first), isTrimmed).base();
    return std::string(first, last);
}

int levenshteinDistance(const std::string& a, const std::string& b)
{
    const std::size_t m = a.size();
    const std::size_t n = b.size();
    if (m == 0)
        return int(n);
    if (n == 0)
        return int(m);

    std::vector<std::size_t> previous(n + 1);
    std::vector<std::size_t> current(n + 1);
    for (std::size_t j = 0; j <= n; ++j)
        previous[j] = j;

    for (std::size_t i = 1; i <= m; ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= n; ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            current[j] = std::min({ current[j - 1] + 1, previous[j] + 1, previous[j - 1] + cost });
        }
        std::swap(previous, current);
    }
    return int(previous[n]);
}

} // namespace util::levenshtein
