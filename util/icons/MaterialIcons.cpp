#include "util/icons/MaterialIcons.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

#include "util/icons/MaterialIconData.inc"

// Our own icons: glyphs of the resource font without a ligature.
constexpr MaterialIconRow kOwnIconRows[] = {
    { "phone_outgoing", 0xEC00 },
    { "phone_outgoing_missed", 0xEC01 },
    { "phone_incoming_missed", 0xEC02 },
    { "phone_outgoing_redirected", 0xEC03 },
    { "phone_earpiece", 0xEC04 },
    { "phone_bluetooth", 0xEC05 },
    { "phone_handsfree", 0xEC06 },
    { "phone_switchdevice", 0xEC07 },
    { "ai", 0xEC08 },
};

constexpr bool sortedByName()
{
    for (std::size_t i = 1; i < std::size(kMaterialIconRows); ++i) {
        if (std::string_view(kMaterialIconRows[i - 1].name) >= std::string_view(kMaterialIconRows[i].name))
            return false;
    }
    return true;
}
static_assert(sortedByName(), "the generated icon rows must be sorted by name");

QString toString(char32_t codePoint)
{
    return QString::fromUcs4(&codePoint, 1);
}

} // namespace

namespace util::icons {

QString materialCodePoint(const QString& iconName)
{
    // Icon names are ASCII; anything else is no key.
    const QByteArray name = iconName.toLatin1();
    if (name.isEmpty() || name.size() != iconName.size() || name.contains('?'))
        return {};
    const std::string_view key(name.constData(), size_t(name.size()));
    for (const MaterialIconRow& row : kOwnIconRows) {
        if (key == row.name)
            return toString(row.codePoint);
    }
    const auto it = std::lower_bound(std::begin(kMaterialIconRows), std::end(kMaterialIconRows), key,
        [](const MaterialIconRow& row, std::string_view k) { return row.name < k; });
    if (it != std::end(kMaterialIconRows) && key == it->name)
        return toString(it->codePoint);
    return {};
}

int materialIconCount()
{
    return int(std::size(kOwnIconRows) + std::size(kMaterialIconRows));
}

} // namespace util::icons
