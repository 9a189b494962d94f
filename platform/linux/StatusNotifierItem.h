#pragma once

#include "platform/linux/TrayTypes.h"

#include <QDBusObjectPath>
#include <QObject>

namespace platform {

// The object that a tray host reads: the item's identity, icon, tooltip and the path of its menu,
// with the host's activation calls turned into signals.
class StatusNotifierItem : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category CONSTANT)
    Q_PROPERTY(QString Id READ id CONSTANT)
    Q_PROPERTY(QString Title READ title CONSTANT)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId CONSTANT)
    Q_PROPERTY(QString IconName READ iconName CONSTANT)
    Q_PROPERTY(platform::TrayPixmapList IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ iconName CONSTANT)
    Q_PROPERTY(QString AttentionIconName READ iconName CONSTANT)
    Q_PROPERTY(platform::TrayToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu CONSTANT)
    Q_PROPERTY(QDBusObjectPath Menu READ menu CONSTANT)

public:
    explicit StatusNotifierItem(const QString& menuPath, QObject* parent = nullptr);

    QString category() const { return QStringLiteral("Communications"); }
    QString id() const { return QStringLiteral("quveraClient"); }
    QString title() const { return QStringLiteral("Quvera"); }
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QString iconName() const { return QString(); }
    TrayPixmapList iconPixmap() const { return m_icon; }
    TrayToolTip toolTip() const { return m_toolTip; }
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menu() const { return m_menu; }

    void setIcon(const TrayPixmapList& icon);
    void setToolTip(const QString& text);

public Q_SLOTS:
    void Activate(int x, int y);
    void SecondaryActivate(int x, int y);
    void ContextMenu(int x, int y);
    void Scroll(int delta, const QString& orientation);

Q_SIGNALS:
    // The D-Bus signals that tell the host to read again.
    void NewIcon();
    void NewToolTip();
    void NewStatus(const QString& status);

    void activated();

private:
    QDBusObjectPath m_menu;
    TrayPixmapList m_icon;
    TrayToolTip m_toolTip;
};

} // namespace platform
