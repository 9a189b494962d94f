#pragma once

#include <QString>

namespace util {

// A telephone number prepared for display: the grouped number, the place (or mobile
// network) of its prefix and its country.
struct NumberInfo
{
    QString formatted; // "+49 30 123456", or the input unchanged when it is not in "00" form
    QString place; // place or network name of the longest known prefix; may be empty
    QString country; // translated country or territory name; may be empty

    // The one-line display text, e.g. "+49 30 123456 (Berlin, Germany)".
    QString displayFormatted() const;

    friend bool operator==(const NumberInfo&, const NumberInfo&) = default;
};

// Formats a number in international dialling form ("00", calling code, national number).
// Any other input ("030123456", "+4930...", extensions, "0049") comes back unchanged in
// `formatted` with empty place and country. `language` "de" selects German place names
// where the tables have them; every other value selects English.
NumberInfo formatNumber(const QString& number, const QString& language);

// The same with the process-wide number language: the application's "QV_LANGUAGE"
// property as found on the first call ("en" when it is not set by then).
NumberInfo formatNumber(const QString& number);

} // namespace util
