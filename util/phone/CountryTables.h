#pragma once

#include <QString>
#include <QStringView>

// The built-in country and calling-code tables of the phone-number code. Constant data,
// sorted at compile time and searched in place: nothing is built at start-up and every
// lookup is read-only, so any thread may use them.
namespace util::countrytables {

// "00" and the calling code of an ISO 3166-1 alpha-2 region ("DE" gives "0049"); an empty
// text when the region is unknown. Case-sensitive.
QString dialCodeForRegion(QStringView region);

// The English country name of a calling code ("49" gives "Germany"; the Crown dependencies
// have six-digit keys such as "441534"), a translation source text of the context
// "country-name-by-prefix"; nullptr when the code is not a key.
const char* countryNameForCode(QStringView callingCode);

// Three-digit area codes of the North American numbering plan.
bool isCanadaAreaCode(QStringView areaCode);
bool isUsaAreaCode(QStringView areaCode);
// The name of another territory of the plan, a translation source text of the context
// "nanp-prefixes"; nullptr when the area code is not a key.
const char* nanpNameForAreaCode(QStringView areaCode);

} // namespace util::countrytables
