#include "util/emoji/EmojiTables.h"

#include <QMap>

#include <algorithm>
#include <iterator>

namespace {

#include "util/emoji/EmojiCategoryData.inc"

constexpr char32_t kZwj = 0x200D;
constexpr char32_t kVariationSelect16 = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;
constexpr char32_t kToneFirst = 0x1F3FB; // light skin tone; the five tones follow in order
constexpr int kToneCount = 5;

QString fromCodePoints(std::initializer_list<char32_t> codePoints)
{
    QString s;
    for (char32_t cp : codePoints)
        s += QString::fromUcs4(&cp, 1);
    return s;
}

// The string with a skin tone inserted after its first code point.
QString toned(const QString& s, int tone)
{
    const int firstLength = s.at(0).isHighSurrogate() ? 2 : 1;
    const char32_t modifier = kToneFirst + tone;
    return s.left(firstLength) + QString::fromUcs4(&modifier, 1) + s.mid(firstLength);
}

using CategoryMap = QMap<QString, QStringList>;

const CategoryMap& categories()
{
    static const CategoryMap map = [] {
        CategoryMap m;
        for (const EmojiCategoryRow& row : kEmojiCategoryRows) {
            const QString all = QString::fromUtf16(row.emojis);
            m.insert(QString::fromUtf8(row.name), all.split(u' '));
        }
        return m;
    }();
    return map;
}

// Emoji that offer skin tones. Keys of the light-toned group stand in the picker with the
// light tone and offer only the five toned forms.
constexpr char32_t kPlainToneBases[] = {
    0x1F385,
    0x1F3C2,
    0x1F3C3,
    0x1F3C4,
    0x1F3C7,
    0x1F3CA,
    0x1F442,
    0x1F443,
    0x1F446,
    0x1F447,
    0x1F448,
    0x1F449,
    0x1F44A,
    0x1F44B,
    0x1F44C,
    0x1F44D,
    0x1F44E,
    0x1F44F,
    0x1F450,
    0x1F466,
    0x1F467,
    0x1F46E,
    0x1F470,
    0x1F471,
    0x1F472,
    0x1F473,
    0x1F474,
    0x1F475,
    0x1F476,
    0x1F477,
    0x1F478,
    0x1F47C,
    0x1F481,
    0x1F482,
    0x1F483,
    0x1F485,
    0x1F486,
    0x1F487,
    0x1F4AA,
    0x1F57A,
    0x1F595,
    0x1F596,
    0x1F645,
    0x1F646,
    0x1F647,
    0x1F64B,
    0x1F64C,
    0x1F64D,
    0x1F64E,
    0x1F64F,
    0x1F6A3,
    0x1F6B4,
    0x1F6B5,
    0x1F6B6,
    0x1F6C0,
    0x1F6CC,
    0x1F918,
    0x1F919,
    0x1F91A,
    0x1F91B,
    0x1F91C,
    0x1F91E,
    0x1F91F,
    0x1F926,
    0x1F930,
    0x1F931,
    0x1F932,
    0x1F933,
    0x1F934,
    0x1F935,
    0x1F936,
    0x1F937,
    0x1F938,
    0x1F939,
    0x1F93D,
    0x1F93E,
    0x1F9B5,
    0x1F9B6,
    0x1F9B8,
    0x1F9B9,
    0x1F9D1,
    0x1F9D2,
    0x1F9D3,
    0x1F9D4,
    0x1F9D5,
    0x1F9D6,
    0x1F9D7,
    0x1F9D8,
    0x1F9D9,
    0x1F9DA,
    0x1F9DB,
    0x1F9DC,
    0x1F9DD,
};
constexpr char32_t kLightTonedBases[] = { 0x26F9, 0x1F3CB, 0x1F3CC, 0x1F574, 0x1F575, 0x1F590 };
constexpr char32_t kMan = 0x1F468;
constexpr char32_t kWoman = 0x1F469;
constexpr char32_t kBoy = 0x1F466;
constexpr char32_t kGirl = 0x1F467;
// Professions and hair styles that a man or a woman joins with a ZWJ, in picker order.
constexpr char32_t kRoles[] = { 0x1F393, 0x1F3EB, 0x1F33E, 0x1F373, 0x1F527, 0x1F3ED, 0x1F4BC, 0x1F52C,
    0x1F4BB, 0x1F3A8, 0x1F680, 0x1F692, 0x1F9B0, 0x1F9B1, 0x1F9B2, 0x1F9B3 };

QString family(std::initializer_list<char32_t> members)
{
    QString s;
    for (char32_t m : members) {
        if (!s.isEmpty())
            s += QString::fromUcs4(&kZwj, 1);
        s += QString::fromUcs4(&m, 1);
    }
    return s;
}

QStringList withTones(const QString& base, bool includeBase)
{
    QStringList list;
    if (includeBase)
        list << base;
    for (int t = 0; t < kToneCount; ++t)
        list << toned(base, t);
    return list;
}

QStringList personVariants(char32_t person)
{
    const QString p = fromCodePoints({ person });
    QStringList list = withTones(p, true);
    for (char32_t role : kRoles)
        list << withTones(p + fromCodePoints({ kZwj, role }), true);
    const char32_t M = kMan, W = kWoman, B = kBoy, G = kGirl;
    if (person == kMan) {
        list << family({ M, W, B }) << family({ M, W, G }) << family({ M, W, G, B }) << family({ M, W, B, B })
             << family({ M, W, G, G }) << family({ M, M, B }) << family({ M, M, G }) << family({ M, M, G, B })
             << family({ M, M, B, B }) << family({ M, M, G, G }) << family({ M, B }) << family({ M, B, B })
             << family({ M, G }) << family({ M, G, B }) << family({ M, G, G });
    } else {
        list << family({ W, W, B }) << family({ W, W, G }) << family({ W, W, G, B }) << family({ W, W, B, B })
             << family({ W, W, G, G }) << family({ W, B }) << family({ W, B, B }) << family({ W, G })
             << family({ W, G, B }) << family({ W, G, G });
    }
    return list;
}

const QMap<QString, QStringList>& variants()
{
    static const QMap<QString, QStringList> map = [] {
        QMap<QString, QStringList> m;
        for (char32_t base : kPlainToneBases)
            m.insert(fromCodePoints({ base }), withTones(fromCodePoints({ base }), true));
        for (char32_t base : kLightTonedBases)
            m.insert(fromCodePoints({ base, kToneFirst }), withTones(fromCodePoints({ base }), false));
        m.insert(fromCodePoints({ kMan }), personVariants(kMan));
        m.insert(fromCodePoints({ kWoman }), personVariants(kWoman));
        return m;
    }();
    return map;
}

bool isTone(char32_t cp)
{
    return cp >= kToneFirst && cp < kToneFirst + kToneCount;
}

bool isTag(char32_t cp)
{
    return cp >= 0xE0020 && cp <= 0xE007F;
}

bool isKeycapBase(char32_t cp)
{
    return cp == u'#' || cp == u'*' || (cp >= u'0' && cp <= u'9');
}

} // namespace

namespace util::emoji {

QStringList categoryEmojis(const QString& category)
{
    return categories().value(category);
}

QStringList categoryNames()
{
    QStringList names;
    for (const EmojiCategoryRow& row : kEmojiCategoryRows)
        names << QString::fromUtf8(row.name);
    return names;
}

QStringList skinToneVariants(const QString& emoji)
{
    return variants().value(emoji);
}

int skinToneVariantKeyCount()
{
    return int(variants().size());
}

bool isPictographic(char32_t codePoint)
{
    const auto it = std::upper_bound(std::begin(kPictographicRanges), std::end(kPictographicRanges),
        codePoint, [](char32_t cp, const EmojiRange& r) { return cp < r.first; });
    return it != std::begin(kPictographicRanges) && codePoint <= std::prev(it)->last;
}

bool isEmojiOnly(const QString& text)
{
    const QList<uint> cps = text.toUcs4();
    bool seenEmoji = false;
    for (qsizetype i = 0; i < cps.size(); ++i) {
        const char32_t cp = cps.at(i);
        if (isKeycapBase(cp)) {
            // "1", an optional U+FE0F, then U+20E3
            qsizetype next = i + 1;
            if (next < cps.size() && cps.at(next) == kVariationSelect16)
                ++next;
            if (next >= cps.size() || cps.at(next) != kKeycap)
                return false;
            i = next;
            seenEmoji = true;
        } else if (isPictographic(cp)) {
            seenEmoji = true;
        } else if (!(cp == kZwj || cp == kVariationSelect16 || isTone(cp) || isTag(cp))) {
            return false;
        }
    }
    return seenEmoji;
}

} // namespace util::emoji
