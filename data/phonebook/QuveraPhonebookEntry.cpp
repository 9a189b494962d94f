#include "data/phonebook/QuveraPhonebookEntry.h"

#include "cmd/phonebook/PhonebookEntry.h"
#include "data/label/LabelListModel.h"
#include "data/roster/NameUtils.h"
#include "util/ui/Callback.h"

namespace data {

namespace {

QString entryName(const QString& id)
{
    return id.isEmpty() ? QString() : QStringLiteral("phonebooks/phonebook-%1").arg(id);
}

} // namespace

QuveraPhonebookEntry::QuveraPhonebookEntry(
    const QString& id, bool isPrivate, bool readOnly, const QString& phonebookName)
    : PhonebookEntry(id, readOnly, phonebookName)
    , m_isPrivate(isPrivate)
    , m_labels(new LabelListModel(this))
{
    // The base names a new entry by its id; a PBX entry is named by its resource name.
    setName(entryName(id));
}

QuveraPhonebookEntry::~QuveraPhonebookEntry() = default;

QSharedPointer<QuveraPhonebookEntry> QuveraPhonebookEntry::newShared(
    const QString& id, bool isPrivate, bool readOnly, const QString& phonebookName)
{
    return QSharedPointer<QuveraPhonebookEntry>(
        new QuveraPhonebookEntry(id, isPrivate, readOnly, phonebookName));
}

QSharedPointer<QuveraPhonebookEntry> QuveraPhonebookEntry::newShared(
    const qv::cmd::phonebook::PhonebookEntry& command, bool readOnly, const QString& phonebookName)
{
    const QString id = QString::number(command.id());
    QSharedPointer<QuveraPhonebookEntry> entry(
        new QuveraPhonebookEntry(id, isPrivate(command), readOnly, phonebookName));
    entry->m_notes = command.notes();
    entry->m_labels->fromCommand(command.labelList());
    entry->fromCommand(command);
    if (!entry->id().isEmpty())
        entry->setName(entryName(entry->id()));
    return entry;
}

bool QuveraPhonebookEntry::isPrivate(const qv::cmd::phonebook::PhonebookEntry& command)
{
    return command.phonebookType() == QLatin1String("identity") && !command.phonebookName().isEmpty();
}

void QuveraPhonebookEntry::fromCommand(const qv::cmd::phonebook::PhonebookEntry& command)
{
    setId(QString::number(command.id()));
    setFullName(command.displayname());
    setFirstName(command.firstname());
    setLastName(command.surname());
    setPhoneNumber(command.phone());
    setMobileNumber(command.mobile());
    setHomeNumber(command.homephone());
    setFaxNumber(command.fax());
    setEmail(command.email());
    setOrganisation(command.organisation());
    setType(command.type());
    if (name().isEmpty())
        setName(entryName(id()));
}

void QuveraPhonebookEntry::fillCommand(qv::cmd::phonebook::PhonebookEntry& command) const
{
    QString number = NameUtils::idFromName(id());
    if (number.isEmpty())
        number = id();
    bool ok = false;
    const int value = number.toInt(&ok);
    command.setId(ok ? value : 0);
    command.setDisplayname(fullName());
    command.setFirstname(firstName());
    command.setSurname(lastName());
    command.setPhone(phoneNumber());
    command.setMobile(mobileNumber());
    command.setHomephone(homeNumber());
    command.setFax(faxNumber());
    command.setEmail(email());
    command.setOrganisation(organisation());
    command.setNotes(m_notes);
    qv::cmd::router::LabelList labels;
    m_labels->fillCommand(labels);
    command.setLabelList(labels);
}

void QuveraPhonebookEntry::setType(const QString& type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged();
}

void QuveraPhonebookEntry::setNotes(const QString& notes)
{
    if (m_notes == notes)
        return;
    m_notes = notes;
    emit notesChanged();
}

bool QuveraPhonebookEntry::hasLabels() const
{
    return m_labels->count() > 0;
}

} // namespace data
