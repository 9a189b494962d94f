#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QImage;

namespace platform {

// The client's icon in the desktop's tray (status area) with its tooltip and a small menu. A
// desktop without a tray host reports it absent; the icon then shows nowhere.
class TrayIcon : public QObject
{
    Q_OBJECT

public:
    struct MenuEntry
    {
        QString id;
        QString text;
        bool visible = true;
        bool operator==(const MenuEntry&) const = default;
    };

    using QObject::QObject;
    ~TrayIcon() override = default;

    // Whether a tray host shows icons now.
    virtual bool isAvailable() const = 0;
    // Whether the icon shows or is on its way to a tray host that has not answered yet: false once
    // the host refused it, has gone, or the desktop has none.
    virtual bool isExpected() const { return isAvailable(); }
    virtual void setIcon(const QImage& image) = 0;
    virtual void setToolTip(const QString& text) = 0;
    virtual void setMenu(const QList<MenuEntry>& entries) = 0;
    virtual void setVisible(bool visible) = 0;

Q_SIGNALS:
    // The user activated the icon itself (its primary click).
    void activated();
    // The user chose a menu entry, by its id.
    void triggered(const QString& id);
    // isAvailable() or isExpected() changed: a tray host came or went, took or refused the icon.
    void availabilityChanged();
};

} // namespace platform
