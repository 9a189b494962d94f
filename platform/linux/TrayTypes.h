#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class QImage;

namespace platform {

// The D-Bus types of the tray item and its menu.

// One size of an icon: ARGB32 pixels in network byte order (a(iiay) in a list).
struct TrayPixmap
{
    int width = 0;
    int height = 0;
    QByteArray argb;

    static TrayPixmap fromImage(const QImage& image);
};
using TrayPixmapList = QList<TrayPixmap>;

// The item's tooltip: icon name, icons, title and a text ((sa(iiay)ss)).
struct TrayToolTip
{
    QString iconName;
    TrayPixmapList pixmaps;
    QString title;
    QString text;
};

// One node of the menu's layout with its children as variants ((ia{sv}av)).
struct TrayMenuNode
{
    int id = 0;
    QVariantMap properties;
    QVariantList children;
};

// The properties of one menu item ((ia{sv}) in a list).
struct TrayMenuItemProperties
{
    int id = 0;
    QVariantMap properties;
};
using TrayMenuItemPropertiesList = QList<TrayMenuItemProperties>;

// Registers the types with Qt's D-Bus; before the first object that uses them is exported.
void registerTrayTypes();

QDBusArgument& operator<<(QDBusArgument& argument, const TrayPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& argument, TrayPixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& argument, const TrayToolTip& toolTip);
const QDBusArgument& operator>>(const QDBusArgument& argument, TrayToolTip& toolTip);
QDBusArgument& operator<<(QDBusArgument& argument, const TrayMenuNode& node);
const QDBusArgument& operator>>(const QDBusArgument& argument, TrayMenuNode& node);
QDBusArgument& operator<<(QDBusArgument& argument, const TrayMenuItemProperties& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, TrayMenuItemProperties& item);

} // namespace platform

Q_DECLARE_METATYPE(platform::TrayPixmap)
Q_DECLARE_METATYPE(platform::TrayToolTip)
Q_DECLARE_METATYPE(platform::TrayMenuNode)
Q_DECLARE_METATYPE(platform::TrayMenuItemProperties)
