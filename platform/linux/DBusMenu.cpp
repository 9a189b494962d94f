#include "platform/linux/DBusMenu.h"

namespace platform {

DBusMenu::DBusMenu(QObject* parent)
    : QObject(parent)
{ }

void DBusMenu::setEntries(const QList<TrayIcon::MenuEntry>& entries)
{
    if (entries == m_entries)
        return;
    m_entries = entries;
    Q_EMIT LayoutUpdated(++m_revision, 0);
}

QVariantMap DBusMenu::propertiesOf(int id) const
{
    if (id == 0)
        return { { QStringLiteral("children-display"), QStringLiteral("submenu") } };
    if (id < 1 || id > m_entries.size())
        return {};
    const TrayIcon::MenuEntry& entry = m_entries.at(id - 1);
    return { { QStringLiteral("label"), entry.text }, { QStringLiteral("visible"), entry.visible },
        { QStringLiteral("enabled"), true } };
}

uint DBusMenu::GetLayout(int parentId, int recursionDepth, const QStringList&, TrayMenuNode& layout)
{
    layout = TrayMenuNode { parentId, propertiesOf(parentId), {} };
    if (parentId == 0 && recursionDepth != 0) {
        for (int id = 1; id <= m_entries.size(); ++id)
            layout.children.append(QVariant::fromValue(TrayMenuNode { id, propertiesOf(id), {} }));
    }
    return m_revision;
}

TrayMenuItemPropertiesList DBusMenu::GetGroupProperties(const QList<int>& ids, const QStringList&)
{
    TrayMenuItemPropertiesList result;
    for (int id : ids)
        result.append({ id, propertiesOf(id) });
    return result;
}

QDBusVariant DBusMenu::GetProperty(int id, const QString& name)
{
    return QDBusVariant(propertiesOf(id).value(name));
}

void DBusMenu::Event(int id, const QString& eventId, const QDBusVariant&, uint)
{
    if (eventId != QLatin1String("clicked") || id < 1 || id > m_entries.size())
        return;
    Q_EMIT triggered(m_entries.at(id - 1).id);
}

bool DBusMenu::AboutToShow(int)
{
    return false;
}

QList<int> DBusMenu::AboutToShowGroup(const QList<int>&, QList<int>& idErrors)
{
    idErrors.clear();
    return {};
}

} // namespace platform
