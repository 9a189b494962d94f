#pragma once

#include "platform/IdleTime.h"

namespace platform {

// The X server's idle time from its screen-saver extension, over a connection of its own to the
// display of $DISPLAY. Not available without an X display (Wayland without Xwayland, headless).
class X11IdleTime : public IdleTime
{
    Q_OBJECT

public:
    explicit X11IdleTime(QObject* parent = nullptr);
    ~X11IdleTime() override;

    bool isAvailable() const override { return m_display != nullptr; }
    qint64 idleMs() const override;

private:
    void* m_display = nullptr;
};

} // namespace platform
