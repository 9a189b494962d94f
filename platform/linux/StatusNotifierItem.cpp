#include "platform/linux/StatusNotifierItem.h"

namespace platform {

StatusNotifierItem::StatusNotifierItem(const QString& menuPath, QObject* parent)
    : QObject(parent)
    , m_menu(menuPath)
{
    m_toolTip.title = title();
}

void StatusNotifierItem::setIcon(const TrayPixmapList& icon)
{
    m_icon = icon;
    m_toolTip.pixmaps = icon;
    Q_EMIT NewIcon();
}

void StatusNotifierItem::setToolTip(const QString& text)
{
    // Hosts show the title in bold and the text below it; an empty text leaves the name alone.
    if (m_toolTip.text == text)
        return;
    m_toolTip.text = text;
    Q_EMIT NewToolTip();
}

void StatusNotifierItem::Activate(int, int)
{
    Q_EMIT activated();
}

void StatusNotifierItem::SecondaryActivate(int, int) { }

void StatusNotifierItem::ContextMenu(int, int) { }

void StatusNotifierItem::Scroll(int, const QString&) { }

} // namespace platform
