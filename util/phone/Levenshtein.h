#pragma once

#include <string>

namespace util::levenshtein {

// Folds a UTF-8 name to a trimmed, lower-case form in which the accented Latin letters of
// Latin-1 and Latin Extended-A become their base letters ("  Ångström\t" gives "angstrom").
// Other characters are copied unchanged; malformed UTF-8 never stops it.
std::string normalizeName(const std::string& name);

// The edit distance (insertion, deletion, substitution; all cost 1) between two byte strings.
int levenshteinDistance(const std::string& a, const std::string& b);

} // namespace util::levenshtein
