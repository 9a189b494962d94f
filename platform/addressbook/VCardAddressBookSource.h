#pragma once

#include "platform/addressbook/AddressBookSource.h"

#include <QString>

namespace platform {

// The address book as vCard files that the desktop's address book exported: one file, or a folder
// whose .vcf and .vcard files (also in subfolders, in name order) are read together.
class VCardAddressBookSource : public AddressBookSource
{
public:
    // A larger file is passed over: an address book export is far smaller.
    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

    explicit VCardAddressBookSource(const QString& location);

    // No location: refused, as the user chose no address book. A location that is missing or a
    // file that cannot be read: failed.
    Outcome read(QList<AddressBookCard>* cards) override;

private:
    QString m_location;
};

} // namespace platform
