/*
 * Reports that no tray exists and drops each icon, tool tip, menu and visibility change, so
 * callers can hold it like a real one.
 */
#pragma once

#include "platform/TrayIcon.h"

namespace platform {

// For systems without a tray.
class DummyTrayIcon : public TrayIcon
{
    Q_OBJECT

public:
    using TrayIcon::TrayIcon;

    bool isAvailable() const override { return false; }
    void setIcon(const QImage&) override { }
    void setToolTip(const QString&) override { }
    void setMenu(const QList<MenuEntry>&) override { }
    void setVisible(bool) override { }
};

} // namespace platform
