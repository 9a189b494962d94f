/*
 * Turns address book cards into flat contacts and reports them by signal. doImport reads the
 * source, passes the cards through toContacts and emits one result, contactsImported or error,
 * after started. The worker does not end itself after that: it lives until doStop is called.
 */
#include "ui/addressbook/AppleContactWorker.h"

#include "platform/addressbook/AddressBookSource.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcAppleContactWorker, "AppleContactWorker")

namespace ui {

namespace {

using Label = platform::AddressBookCard::PhoneLabel;

// Spreads a card's numbers over the four number fields in card order, where a later number may
// replace an earlier one. Home fax 1, work fax 2, other fax 3 gives fax 2, as work fax always
// wins, and 3 becomes the phone number if no work number follows.
void pickNumbers(const platform::AddressBookCard& card, AppleContact* contact)
{
    bool faxOpen = true;
    for (const platform::AddressBookCard::Phone& phone : card.phones) {
        const QString& number = phone.number;
        if (number.isEmpty())
            continue;
        Label label = phone.label;
        // An iPhone number does not displace a mobile number already found, but a later Mobile
        // entry does replace an iPhone one.
        if (label == Label::IPhone && !contact->mobileNumber.isEmpty())
            label = Label::Other;
        if ((label == Label::HomeFax || label == Label::OtherFax) && !faxOpen)
            label = Label::Other;
        switch (label) {
        case Label::Home:
            contact->homeNumber = number;
            break;
        case Label::Work:
            contact->phoneNumber = number;
            break;
        case Label::Mobile:
        case Label::IPhone:
            contact->mobileNumber = number;
            break;
        case Label::WorkFax:
        case Label::HomeFax:
            contact->faxNumber = number;
            // Closing the slot keeps later home and other faxes out. OtherFax leaves it open, so a
            // home fax that comes after it still takes the field.
            faxOpen = false;
            break;
        case Label::OtherFax:
            contact->faxNumber = number;
            break;
        case Label::Main:
        case Label::Other:
            // Unlabelled and main numbers only fill a gap. A work number met later overwrites
            // them: other 5, then work 6, leaves 6.
            if (contact->phoneNumber.isEmpty())
                contact->phoneNumber = number;
            break;
        }
    }
}

} // namespace

AppleContactWorker::AppleContactWorker(std::unique_ptr<platform::AddressBookSource> source)
    : m_source(std::move(source))
{ }

AppleContactWorker::~AppleContactWorker() = default;

QList<AppleContact> AppleContactWorker::toContacts(const QList<platform::AddressBookCard>& cards)
{
    QList<AppleContact> contacts;
    for (const platform::AddressBookCard& card : cards) {
        if (card.phones.isEmpty())
            continue;
        AppleContact contact;
        contact.id = card.id;
        contact.firstName = card.givenName;
        contact.lastName = card.familyName;
        contact.organisation = card.organisation;
        if (!contact.firstName.isEmpty() && !contact.lastName.isEmpty())
            contact.fullName = contact.firstName + QLatin1Char(' ') + contact.lastName;
        else if (!contact.firstName.isEmpty())
            contact.fullName = contact.firstName;
        else
            contact.fullName = contact.lastName;
        // A card with no name parts shows the name the address book shows.
        if (contact.fullName.isEmpty())
            contact.fullName = card.formattedName;
        pickNumbers(card, &contact);
        if (!card.emails.isEmpty() && !card.emails.first().isEmpty())
            contact.email = card.emails.first();
        contacts.append(contact);
    }
    // The sort is stable, so names that differ only in case, such as "anna" and "Anna", keep the
    // order of their cards.
    std::stable_sort(contacts.begin(), contacts.end(), [](const AppleContact& a, const AppleContact& b) {
        return a.fullName.compare(b.fullName, Qt::CaseInsensitive) < 0;
    });
    return contacts;
}

void AppleContactWorker::doImport()
{
    // Emitted before the read, so that the receiver's busy state is queued ahead of the result
    // that ends it.
    emit started();
    QList<platform::AddressBookCard> cards;
    // A missing source counts as refused access, which is reported as an empty list and not as an
    // error.
    const platform::AddressBookSource::Outcome outcome
        = m_source ? m_source->read(&cards) : platform::AddressBookSource::Outcome::AccessRefused;
    switch (outcome) {
    case platform::AddressBookSource::Outcome::AccessRefused:
        emit contactsImported({});
        return;
    case platform::AddressBookSource::Outcome::Failed:
        qCWarning(lcAppleContactWorker) << "Importing contact failed";
        emit error();
        return;
    case platform::AddressBookSource::Outcome::Read:
        emit contactsImported(toContacts(cards));
        return;
    }
}

void AppleContactWorker::doStop()
{
    // Deletion waits for the event loop of the worker's own thread, so it never cuts into a
    // running doImport.
    deleteLater();
}

} // namespace ui
