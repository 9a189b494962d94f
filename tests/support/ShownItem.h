#pragma once

#include <QQuickItem>
#include <QString>

// The first visible item of that object name under item, depth first (a popup's items hang under
// the window's overlay, a list's rows under its content item), or null.
inline QQuickItem* findShown(QQuickItem* item, const QString& name)
{
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = findShown(child, name))
            return found;
    }
    return nullptr;
}
