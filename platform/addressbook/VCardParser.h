#pragma once

#include "platform/addressbook/AddressBookCard.h"

#include <QByteArray>
#include <QList>

namespace platform {

// Reads the cards of vCard data (versions 2.1, 3.0 and 4.0, as desktop address books export
// them): folded lines, escaped characters, quoted-printable values with their charset, grouped
// properties and several numbers per card. Unknown properties are passed over; a card without
// END still counts when the data ends.
class VCardParser
{
public:
    static QList<AddressBookCard> parse(const QByteArray& data);
};

} // namespace platform
