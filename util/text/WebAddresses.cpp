#include "util/text/WebAddresses.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace util {

namespace {

// The top-level domains that an address without a scheme must end in, sorted for the search
// (276 entries: 22 generic domains and 254 two-letter ones).
constexpr auto kTopLevelDomains = [] {
    std::array<std::string_view, 276> domains = { "com", "net", "org", "edu", "gov", "mil", "aero", "asia",
        "biz", "cat", "coop", "info", "int", "jobs", "mobi", "museum", "name", "post", "pro", "tel", "travel",
        "xxx", "ac", "ad", "ae", "af", "ag", "ai", "al", "am", "an", "ao", "aq", "ar", "as", "at", "au", "aw",
        "ax", "az", "ba", "bb", "bd", "be", "bf", "bg", "bh", "bi", "bj", "bm", "bn", "bo", "br", "bs", "bt",
        "bv", "bw", "by", "bz", "ca", "cc", "cd", "cf", "cg", "ch", "ci", "ck", "cl", "cm", "cn", "co", "cr",
        "cs", "cu", "cv", "cx", "cy", "cz", "dd", "de", "dj", "dk", "dm", "do", "dz", "ec", "ee", "eg", "eh",
        "er", "es", "et", "eu", "fi", "fj", "fk", "fm", "fo", "fr", "ga", "gb", "gd", "ge", "gf", "gg", "gh",
        "gi", "gl", "gm", "gn", "gp", "gq", "gr", "gs", "gt", "gu", "gw", "gy", "hk", "hm", "hn", "hr", "ht",
        "hu", "id", "ie", "il", "im", "in", "io", "iq", "ir", "is", "it", "je", "jm", "jo", "jp", "ke", "kg",
        "kh", "ki", "km", "kn", "kp", "kr", "kw", "ky", "kz", "la", "lb", "lc", "li", "lk", "lr", "ls", "lt",
        "lu", "lv", "ly", "ma", "mc", "md", "me", "mg", "mh", "mk", "ml", "mm", "mn", "mo", "mp", "mq", "mr",
        "ms", "mt", "mu", "mv", "mw", "mx", "my", "mz", "na", "nc", "ne", "nf", "ng", "ni", "nl", "no", "np",
        "nr", "nu", "nz", "om", "pa", "pe", "pf", "pg", "ph", "pk", "pl", "pm", "pn", "pr", "ps", "pt", "pw",
        "py", "qa", "re", "ro", "rs", "ru", "rw", "sa", "sb", "sc", "sd", "se", "sg", "sh", "si", "sj", "ja",
        "sk", "sl", "sm", "sn", "so", "sr", "ss", "st", "su", "sv", "sx", "sy", "sz", "tc", "td", "tf", "tg",
        "th", "tj", "tk", "tl", "tm", "tn", "to", "tp", "tr", "tt", "tv", "tw", "tz", "ua", "ug", "uk", "us",
        "uy", "uz", "va", "vc", "ve", "vg", "vi", "vn", "vu", "wf", "ws", "ye", "yt", "yu", "za", "zm",
        "zw" };
    std::sort(domains.begin(), domains.end());
    return domains;
}();

constexpr qsizetype kLongestTopLevelDomain = 6;

bool isSpace(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

bool isAlnum(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isWordCharacter(char16_t c)
{
    return isAlnum(c) || c == u'_';
}

bool isHostCharacter(char16_t c)
{
    return isAlnum(c) || c == u'.' || c == u'-';
}

bool isParenthesis(char16_t c)
{
    return c == u'(' || c == u')';
}

// A character that a path may hold outside parenthesised groups.
bool isPathCharacter(char16_t c)
{
    switch (c) {
    case u'(':
    case u')':
    case u'<':
    case u'>':
    case u'{':
    case u'}':
    case u'[':
    case u']':
        return false;
    default:
        return !isSpace(c);
    }
}

// A character that a path may end in: no punctuation and no closing quote.
bool isPathEndCharacter(char16_t c)
{
    switch (c) {
    case u'`':
    case u'!':
    case u';':
    case u':':
    case u'\'':
    case u'"':
    case u'.':
    case u',':
    case u'?':
    case u'\u00AB':
    case u'\u00BB':
    case u'\u201C':
    case u'\u201D':
    case u'\u2018':
    case u'\u2019':
        return false;
    default:
        return isPathCharacter(c);
    }
}

char16_t toLower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c;
}

// Each position of the text is looked at a bounded number of times: the runs of host names,
// domain labels and paths are measured once and shared by every start inside them.
class Scanner
{
public:
    explicit Scanner(QStringView text)
        : m_text(text)
        , m_size(text.size())
    { }

    QList<WebAddressSpan> run()
    {
        QList<WebAddressSpan> spans;
        qsizetype i = 0;
        while (i < m_size) {
            qsizetype end = schemeAddress(i);
            if (end < 0 && isWordBoundary(i)) {
                end = pathAddress(i);
                if (end < 0)
                    end = domainAddress(i);
            }
            if (end > i) {
                spans.append({ i, end });
                i = end;
            } else {
                ++i;
            }
        }
        return spans;
    }

private:
    char16_t at(qsizetype i) const { return i >= 0 && i < m_size ? m_text[i].unicode() : u'\0'; }

    bool isWordBoundary(qsizetype i) const
    {
        const bool before = i > 0 && isWordCharacter(at(i - 1));
        const bool after = i < m_size && isWordCharacter(at(i));
        return before != after;
    }

    bool startsWith(qsizetype i, std::string_view word) const
    {
        if (i + qsizetype(word.size()) > m_size)
            return false;
        for (std::size_t k = 0; k < word.size(); ++k) {
            if (toLower(at(i + qsizetype(k))) != char16_t(word[k]))
                return false;
        }
        return true;
    }

    bool isTopLevelDomainAt(qsizetype start, qsizetype end) const
    {
        return isTopLevelDomain(m_text.sliced(start, end - start));
    }

    // "http://", "https://" or "ftp://" and everything up to the next white space.
    qsizetype schemeAddress(qsizetype i) const
    {
        qsizetype rest = -1;
        if (startsWith(i, "https://"))
            rest = i + 8;
        else if (startsWith(i, "http://"))
            rest = i + 7;
        else if (startsWith(i, "ftp://"))
            rest = i + 6;
        if (rest < 0 || rest >= m_size || isSpace(at(rest)))
            return -1;
        while (rest < m_size && !isSpace(at(rest)))
            ++rest;
        return rest;
    }

    // "http:" or "https:" with its slashes, or a host name with a top-level domain and "/"; then
    // a path.
    qsizetype pathAddress(qsizetype i)
    {
        qsizetype afterColon = -1;
        if (startsWith(i, "https:"))
            afterColon = i + 6;
        else if (startsWith(i, "http:"))
            afterColon = i + 5;
        if (afterColon >= 0) {
            qsizetype slashes = 0;
            while (slashes < 3 && at(afterColon + slashes) == u'/')
                ++slashes;
            // More slashes first, as many as the path leaves room for.
            for (qsizetype k = slashes; k >= 1; --k) {
                if (const qsizetype end = path(afterColon + k); end >= 0)
                    return end;
            }
            const char16_t c = at(afterColon);
            if (slashes == 0 && (isAlnum(c) || c == u'%'))
                return path(afterColon + 1);
            return -1;
        }

        if (!isHostCharacter(at(i)))
            return -1;
        measureHostRun(i);
        if (at(m_host.end) != u'/' || m_host.lastDot <= i || !m_host.endsInTopLevelDomain)
            return -1;
        return path(m_host.end + 1);
    }

    void measureHostRun(qsizetype i)
    {
        if (i >= m_host.start && i < m_host.end)
            return;
        m_host.start = i;
        m_host.end = i;
        m_host.lastDot = -1;
        while (m_host.end < m_size && isHostCharacter(at(m_host.end))) {
            if (at(m_host.end) == u'.')
                m_host.lastDot = m_host.end;
            ++m_host.end;
        }
        m_host.endsInTopLevelDomain
            = m_host.lastDot >= 0 && isTopLevelDomainAt(m_host.lastDot + 1, m_host.end);
    }

    // A path from p: runs of path characters and parenthesised groups, at least two pieces, ending
    // in a group or in a character that may end a path; the end of the path that the pattern
    // language's backtracking would choose first, or -1. See measurePaths().
    qsizetype path(qsizetype p)
    {
        if (p >= m_size)
            return -1;
        measurePaths();
        const char16_t c = at(p);
        if (isPathCharacter(c))
            return m_afterRun[std::size_t(p)];
        if (c == u'(')
            return groupPiece(p);
        return -1;
    }

    // A group as a piece followed by more of the path: the unique nested group first, then the
    // simple groups from the shortest on.
    qsizetype groupPiece(qsizetype p) const
    {
        if (const qsizetype nested = nestedGroup(p); nested >= 0 && m_pathEnd[std::size_t(nested)] >= 0)
            return m_pathEnd[std::size_t(nested)];
        if (p + 1 < m_size && !isSpace(at(p + 1))) {
            const qsizetype close = lookUp(m_nextGoodClosing, p + 2);
            if (close < nextSpace(p + 1))
                return m_pathEnd[std::size_t(close + 1)];
        }
        return -1;
    }

    // "(a(b)c)" without white space or further parentheses in a, b and c, b not empty.
    qsizetype nestedGroup(qsizetype p) const
    {
        const qsizetype inner = nextParenthesisOrSpace(p + 1);
        if (at(inner) != u'(')
            return -1;
        const qsizetype innerClose = nextParenthesisOrSpace(inner + 1);
        if (innerClose == inner + 1 || at(innerClose) != u')')
            return -1;
        const qsizetype close = nextParenthesisOrSpace(innerClose + 1);
        return at(close) == u')' ? close + 1 : -1;
    }

    // "(" and the shortest run of non-white-space characters up to a ")".
    qsizetype simpleGroup(qsizetype p) const
    {
        if (p + 1 >= m_size || isSpace(at(p + 1)))
            return -1;
        const qsizetype close = nextClosing(p + 2);
        return close < nextSpace(p + 1) ? close + 1 : -1;
    }

    // For every position q, from the end of the text backwards, where a path that already has a
    // piece ends when it goes on at q (m_pathEnd), and where one ends that takes at least one more
    // character of the run of path characters at q (m_afterRun). Trying more of a run before less,
    // another piece before ending, and a group's shorter forms before its longer ones, as the
    // pattern language does, each position's answer follows from those after it.
    void measurePaths()
    {
        if (!m_pathEnd.empty())
            return;
        indexParentheses();
        const auto size = std::size_t(m_size);
        m_pathEnd.assign(size + 2, -1);
        m_afterRun.assign(size + 2, -1);
        m_nextGoodClosing.assign(size + 2, m_size);
        for (qsizetype q = m_size - 1; q >= 0; --q) {
            const auto k = std::size_t(q);
            const char16_t c = at(q);
            if (isPathCharacter(c)) {
                const char16_t next = at(q + 1);
                if (q + 1 < m_size && isPathCharacter(next)) {
                    m_afterRun[k] = m_afterRun[k + 1];
                    if (m_afterRun[k] < 0 && isPathEndCharacter(next))
                        m_afterRun[k] = q + 2;
                } else {
                    m_afterRun[k] = m_pathEnd[k + 1];
                }
                m_pathEnd[k] = m_afterRun[k];
                if (m_pathEnd[k] < 0 && isPathEndCharacter(c))
                    m_pathEnd[k] = q + 1;
            } else if (c == u'(') {
                m_pathEnd[k] = groupPiece(q);
                if (m_pathEnd[k] < 0) {
                    const qsizetype nested = nestedGroup(q);
                    m_pathEnd[k] = nested >= 0 ? nested : simpleGroup(q);
                }
            }
            m_nextGoodClosing[k] = c == u')' && m_pathEnd[k + 1] >= 0 ? q : m_nextGoodClosing[k + 1];
        }
    }

    // A domain name not preceded by "@" whose last label is a top-level domain at a word boundary,
    // with an optional "/", not followed by "@".
    qsizetype domainAddress(qsizetype i)
    {
        if (!isAlnum(at(i)) || at(i - 1) == u'@')
            return -1;
        if (i < m_domain.start || i >= m_domain.end)
            measureDomain(i);
        return m_domain.lastLabelStart > i ? m_domain.addressEnd : -1;
    }

    void measureDomain(qsizetype i)
    {
        m_domain.start = i;
        m_domain.lastLabelStart = -1;
        m_domain.addressEnd = -1;
        qsizetype labelStart = i;
        while (true) {
            qsizetype labelEnd = labelStart;
            while (isAlnum(at(labelEnd)))
                ++labelEnd;
            // The longest name wins: a later label that qualifies replaces an earlier one.
            if (labelStart > i && at(labelStart - 1) == u'.' && at(labelEnd) != u'_'
                && labelEnd - labelStart <= kLongestTopLevelDomain
                && isTopLevelDomainAt(labelStart, labelEnd)) {
                qsizetype end = -1;
                if (at(labelEnd) == u'/' && at(labelEnd + 1) != u'@')
                    end = labelEnd + 1;
                else if (at(labelEnd) != u'@')
                    end = labelEnd;
                if (end >= 0) {
                    m_domain.lastLabelStart = labelStart;
                    m_domain.addressEnd = end;
                }
            }
            const char16_t separator = at(labelEnd);
            if ((separator != u'.' && separator != u'-') || !isAlnum(at(labelEnd + 1))) {
                m_domain.end = labelEnd;
                return;
            }
            labelStart = labelEnd + 1;
        }
    }

    void indexParentheses()
    {
        m_nextClosing.resize(std::size_t(m_size) + 1, m_size);
        m_nextSpace.resize(std::size_t(m_size) + 1, m_size);
        m_nextParenthesisOrSpace.resize(std::size_t(m_size) + 1, m_size);
        for (qsizetype i = m_size - 1; i >= 0; --i) {
            const char16_t c = at(i);
            const auto k = std::size_t(i);
            m_nextClosing[k] = c == u')' ? i : m_nextClosing[k + 1];
            m_nextSpace[k] = isSpace(c) ? i : m_nextSpace[k + 1];
            m_nextParenthesisOrSpace[k]
                = isSpace(c) || isParenthesis(c) ? i : m_nextParenthesisOrSpace[k + 1];
        }
    }

    qsizetype lookUp(const std::vector<qsizetype>& next, qsizetype i) const
    {
        return i >= m_size || next.empty() ? m_size : next[std::size_t(i)];
    }
    qsizetype nextClosing(qsizetype i) const { return lookUp(m_nextClosing, i); }
    qsizetype nextSpace(qsizetype i) const { return lookUp(m_nextSpace, i); }
    qsizetype nextParenthesisOrSpace(qsizetype i) const { return lookUp(m_nextParenthesisOrSpace, i); }

    QStringView m_text;
    qsizetype m_size;

    // The run of host-name characters last measured; every start inside it ends where it ends.
    struct
    {
        qsizetype start = -1;
        qsizetype end = -1;
        qsizetype lastDot = -1;
        bool endsInTopLevelDomain = false;
    } m_host;

    // The chain of domain labels last measured, and the address that its longest name gives.
    struct
    {
        qsizetype start = -1;
        qsizetype end = -1;
        qsizetype lastLabelStart = -1;
        qsizetype addressEnd = -1;
    } m_domain;

    std::vector<qsizetype> m_pathEnd;
    std::vector<qsizetype> m_afterRun;
    std::vector<qsizetype> m_nextGoodClosing;
    std::vector<qsizetype> m_nextClosing;
    std::vector<qsizetype> m_nextSpace;
    std::vector<qsizetype> m_nextParenthesisOrSpace;
};

} // namespace

bool isTopLevelDomain(QStringView label)
{
    if (label.size() < 2 || label.size() > kLongestTopLevelDomain)
        return false;
    char lower[kLongestTopLevelDomain];
    for (qsizetype k = 0; k < label.size(); ++k) {
        const char16_t c = toLower(label[k].unicode());
        if (c < u'a' || c > u'z')
            return false;
        lower[k] = char(c);
    }
    return std::binary_search(
        kTopLevelDomains.begin(), kTopLevelDomains.end(), std::string_view(lower, std::size_t(label.size())));
}

QList<WebAddressSpan> findWebAddresses(QStringView text)
{
    return Scanner(text).run();
}

} // namespace util
