#include "data/extensionswitch/ExtensionSwitchLogEntry.h"

#include "data/account/Account.h"
#include "data/roster/RosterList.h"

#include <QCoreApplication>
#include <QSqlRecord>

namespace data {

struct ExtensionSwitchLogEntry::Record
{
    QString name;
    QSharedPointer<Contact> contact;
    bool state = false;
    QDateTime timestamp;
    QString target;
};

ExtensionSwitchLogEntry::ExtensionSwitchLogEntry(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Record>())
{ }

ExtensionSwitchLogEntry::~ExtensionSwitchLogEntry() = default;

ExtensionSwitchLogEntry* ExtensionSwitchLogEntry::fromRecord(QSqlRecord& record, data::Account* account)
{
    if (record.isEmpty())
        return nullptr;
    return fromValues(record.value(QStringLiteral("name")).toString(),
        record.value(QStringLiteral("target")).toString(), record.value(QStringLiteral("state")).toBool(),
        qint64(record.value(QStringLiteral("updated")).toULongLong()),
        author(record.value(QStringLiteral("source")).toString(), account));
}

ExtensionSwitchLogEntry* ExtensionSwitchLogEntry::fromValues(const QString& name, const QString& target,
    bool state, qint64 updated, const QSharedPointer<Contact>& author)
{
    auto* entry = new ExtensionSwitchLogEntry;
    entry->setName(name);
    entry->setTarget(target);
    entry->setState(state);
    // In UTC: the same moment, without the local time zone looked up for each row (the view shows it
    // in local time).
    entry->setTimestamp(QDateTime::fromMSecsSinceEpoch(updated, Qt::UTC));
    entry->setContact(author);
    return entry;
}

QSharedPointer<Contact> ExtensionSwitchLogEntry::author(const QString& source, data::Account* account)
{
    if (!account)
        return {};
    if (source == account->name())
        return account->sharedUser();
    if (!account->roster())
        return {};
    // The PBX's own toggles (and those of nobody known) show as the scheduler.
    return account->roster()->findItemOrDefault(
        source, QCoreApplication::translate("data::ExtensionSwitchLogEntry", "Quvera System - Scheduler"));
}

QString ExtensionSwitchLogEntry::name() const
{
    return d->name;
}

QSharedPointer<Contact> ExtensionSwitchLogEntry::contactPtr() const
{
    return d->contact;
}

ContactQmlProxy ExtensionSwitchLogEntry::contactQmlProxy() const
{
    return ContactQmlProxy(d->contact);
}

bool ExtensionSwitchLogEntry::state() const
{
    return d->state;
}

QDateTime ExtensionSwitchLogEntry::timestamp() const
{
    return d->timestamp;
}

QString ExtensionSwitchLogEntry::target() const
{
    return d->target;
}

void ExtensionSwitchLogEntry::setName(const QString& name)
{
    if (d->name == name)
        return;
    d->name = name;
    Q_EMIT nameChanged();
}

void ExtensionSwitchLogEntry::setContact(const QSharedPointer<Contact>& contact)
{
    if (d->contact.data() == contact.data())
        return;
    d->contact = contact;
    Q_EMIT contactChanged();
}

void ExtensionSwitchLogEntry::setState(bool state)
{
    if (d->state == state)
        return;
    d->state = state;
    Q_EMIT stateChanged();
}

void ExtensionSwitchLogEntry::setTimestamp(const QDateTime& timestamp)
{
    if (d->timestamp == timestamp)
        return;
    d->timestamp = timestamp;
    Q_EMIT timestampChanged();
}

void ExtensionSwitchLogEntry::setTarget(const QString& target)
{
    if (d->target == target)
        return;
    d->target = target;
    Q_EMIT targetChanged();
}

} // namespace data
