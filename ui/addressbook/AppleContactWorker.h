#pragma once

#include "platform/addressbook/AddressBookCard.h"
#include "ui/addressbook/AppleContact.h"

#include <QObject>

#include <memory>

namespace platform {
class AddressBookSource;
}

namespace ui {

// Reads the local address book once, on the import thread, and hands the contacts that have a
// telephone number over by value.
class AppleContactWorker : public QObject
{
    Q_OBJECT

public:
    explicit AppleContactWorker(std::unique_ptr<platform::AddressBookSource> source);
    ~AppleContactWorker() override;

    // The contacts of the cards that have a number, sorted by full name ignoring case; each with
    // one home, phone, mobile and fax number picked by the numbers' labels.
    static QList<AppleContact> toContacts(const QList<platform::AddressBookCard>& cards);

public Q_SLOTS:
    void doImport();
    void doStop();

Q_SIGNALS:
    void contactsImported(QList<ui::AppleContact> entries);
    void started();
    void error();

private:
    std::unique_ptr<platform::AddressBookSource> m_source;
};

} // namespace ui
