#pragma once

#include "platform/addressbook/AddressBookCard.h"

#include <QList>

namespace platform {

// The user's local address book. read() runs on the import thread and blocks until all cards are
// read; an implementation shares nothing with other threads.
class AddressBookSource
{
public:
    enum class Outcome {
        Read, // the cards were read (maybe none)
        AccessRefused, // the user gave no address book or no access to it
        Failed, // the address book could not be read
    };

    virtual ~AddressBookSource() = default;

    virtual Outcome read(QList<AddressBookCard>* cards) = 0;
};

} // namespace platform
