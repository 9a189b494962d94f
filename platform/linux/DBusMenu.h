#pragma once

#include "platform/TrayIcon.h"
#include "platform/linux/TrayTypes.h"

#include <QDBusVariant>
#include <QObject>

namespace platform {

// A flat menu exported the way tray hosts read menus over D-Bus: a root (id 0) whose children are
// the entries, numbered from 1 in their order. Hidden entries stay in the layout with visible
// false; each change of the entries raises the layout's revision.
class DBusMenu : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version CONSTANT)
    Q_PROPERTY(QString TextDirection READ textDirection CONSTANT)
    Q_PROPERTY(QString Status READ status CONSTANT)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath CONSTANT)

public:
    explicit DBusMenu(QObject* parent = nullptr);

    uint version() const { return 3; }
    QString textDirection() const { return QStringLiteral("ltr"); }
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

    void setEntries(const QList<TrayIcon::MenuEntry>& entries);
    QList<TrayIcon::MenuEntry> entries() const { return m_entries; }

public Q_SLOTS:
    uint GetLayout(
        int parentId, int recursionDepth, const QStringList& propertyNames, platform::TrayMenuNode& layout);
    platform::TrayMenuItemPropertiesList GetGroupProperties(
        const QList<int>& ids, const QStringList& propertyNames);
    QDBusVariant GetProperty(int id, const QString& name);
    void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

Q_SIGNALS:
    void LayoutUpdated(uint revision, int parent);

    void triggered(const QString& id);

private:
    QVariantMap propertiesOf(int id) const;

    QList<TrayIcon::MenuEntry> m_entries;
    uint m_revision = 1;
};

} // namespace platform
