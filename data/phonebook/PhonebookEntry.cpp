#include "data/phonebook/PhonebookEntry.h"

#include "data/roster/NameUtils.h"
#include "util/ui/Callback.h"

namespace data {

PhonebookEntry::PhonebookEntry(const QString& id, bool readOnly, const QString& source)
    : RosterItem(id, Kind::PhonebookEntry)
    , m_readOnly(readOnly)
    , m_source(source)
{
    connect(this, &Contact::phoneNumberChanged, this, &PhonebookEntry::firstPhoneNumberChanged);
    connect(this, &Contact::mobileNumberChanged, this, &PhonebookEntry::firstPhoneNumberChanged);
    connect(this, &Contact::homeNumberChanged, this, &PhonebookEntry::firstPhoneNumberChanged);
}

PhonebookEntry::~PhonebookEntry() = default;

QSharedPointer<PhonebookEntry> PhonebookEntry::newShared(
    const QString& id, bool readOnly, const QString& source)
{
    return QSharedPointer<PhonebookEntry>(new PhonebookEntry(id, readOnly, source));
}

QString PhonebookEntry::sourceName() const
{
    if (m_source == QLatin1String("QuveraGlobalPhonebook"))
        return tr("Company phonebook entry");
    if (m_source == QLatin1String("QuveraPrivatePhonebook"))
        return tr("Private phonebook entry");
    if (m_source == QLatin1String("OutlookPhonebook"))
        return tr("Outlook contact");
    if (m_source == QLatin1String("AndroidPhonebook"))
        return tr("Android contact");
    // The desktop's own address book keeps its stored source name on every platform.
    if (m_source == QLatin1String("ApplePhonebook")) {
#ifdef Q_OS_MACOS
        return tr("Apple contact");
#else
        return tr("Address book contact");
#endif
    }
    if (m_source == QLatin1String("DatevPhonebook"))
        return tr("DATEV contact");
    return QString();
}

QString PhonebookEntry::getFirstPhoneNumber() const
{
    if (!phoneNumber().isEmpty())
        return phoneNumber();
    if (!mobileNumber().isEmpty())
        return mobileNumber();
    return homeNumber();
}

void PhonebookEntry::fromRecord(const QSqlRecord& record)
{
    RosterItem::fromRecord(record);
    setId(NameUtils::idFromName(name()));
}

} // namespace data
