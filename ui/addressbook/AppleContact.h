#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace ui {

// One contact of the local address book on its way from the import thread to the main thread.
struct AppleContact
{
    QString id;
    QString fullName;
    QString firstName;
    QString lastName;
    QString organisation;
    QString homeNumber;
    QString phoneNumber;
    QString mobileNumber;
    QString faxNumber;
    QString email;
};

} // namespace ui

Q_DECLARE_METATYPE(ui::AppleContact)
Q_DECLARE_METATYPE(QList<ui::AppleContact>)
