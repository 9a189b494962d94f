/*
 * Keeps a switch's on/off state and extension number, created from a resource name and loaded from
 * a database row. Both setters emit only when the value differs, so loading an equal row again
 * raises neither signal.
 */
#include "data/roster/ExtensionSwitch.h"

#include "data/roster/NameUtils.h"
#include "util/sql/SqlRecordValue.h"

#include <QSqlRecord>

namespace data {

ExtensionSwitch::ExtensionSwitch(const QString& id)
    : RosterItem(id, Kind::ExtensionSwitch)
{ }

ExtensionSwitch::~ExtensionSwitch() = default;

QSharedPointer<ExtensionSwitch> ExtensionSwitch::newShared(const QString& name)
{
    QSharedPointer<ExtensionSwitch> item(new ExtensionSwitch(NameUtils::idFromName(name)));
    item->setName(name);
    return item;
}

void ExtensionSwitch::setState(bool state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

void ExtensionSwitch::setExtension(const QString& extension)
{
    if (m_extension == extension)
        return;
    m_extension = extension;
    emit extensionChanged();
}

void ExtensionSwitch::fromRecord(const QSqlRecord& record)
{
    // The switch's own columns go first, so the signals and row marks that the base raises find
    // the state and extension already current.
    setState(util::sqlRecordValue(record, QStringLiteral("switch_state")).toBool());
    setExtension(util::sqlRecordValue(record, QStringLiteral("extension")).toString());
    RosterItem::fromRecord(record);
}

} // namespace data
