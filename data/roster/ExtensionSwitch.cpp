#include "data/roster/ExtensionSwitch.h"

#include "data/roster/NameUtils.h"

#include <QSqlRecord>

namespace data {

ExtensionSwitch::ExtensionSwitch(const QString& id)
    : RosterItem(id)
{ }

ExtensionSwitch::~ExtensionSwitch() = default;

QSharedPointer<ExtensionSwitch> ExtensionSwitch::newShared(const QString& name)
{
    QSharedPointer<ExtensionSwitch> item(new ExtensionSwitch(NameUtils::idFromName(name)));
    item->setName(name);
    return item;
}

void ExtensionSwitch::fromRecord(const QSqlRecord& record)
{
    RosterItem::fromRecord(record);
    setExtension(record.value(QStringLiteral("extension")).toString());
    setState(record.value(QStringLiteral("switch_state")).toBool());
}

} // namespace data
