#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

// One contact of a local address book as the address book holds it, before the client picks the
// numbers it shows.
struct AddressBookCard
{
    // What a number is for, as the address book labels it.
    enum class PhoneLabel { Home, Work, Mobile, IPhone, Main, WorkFax, HomeFax, OtherFax, Other };

    struct Phone
    {
        PhoneLabel label = PhoneLabel::Other;
        QString number;
    };

    QString id;
    QString givenName;
    QString familyName;
    // The name as the address book shows it, for cards without given and family name.
    QString formattedName;
    QString organisation;
    QList<Phone> phones; // in the card's order
    QStringList emails; // in the card's order
};

} // namespace platform
