#include "platform/linux/X11IdleTime.h"

#include <QLoggingCategory>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

Q_LOGGING_CATEGORY(lcX11Idle, "platform.X11IdleTime")

namespace platform {

X11IdleTime::X11IdleTime(QObject* parent)
    : IdleTime(parent)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    int eventBase = 0;
    int errorBase = 0;
    if (!XScreenSaverQueryExtension(display, &eventBase, &errorBase)) {
        qCInfo(lcX11Idle) << "The X server has no screen-saver extension: no idle time";
        XCloseDisplay(display);
        return;
    }
    m_display = display;
}

X11IdleTime::~X11IdleTime()
{
    if (m_display)
        XCloseDisplay(static_cast<Display*>(m_display));
}

qint64 X11IdleTime::idleMs() const
{
    if (!m_display)
        return -1;
    Display* display = static_cast<Display*>(m_display);
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    if (!info)
        return -1;
    qint64 idle = -1;
    if (XScreenSaverQueryInfo(display, DefaultRootWindow(display), info))
        idle = qint64(info->idle);
    XFree(info);
    return idle;
}

} // namespace platform
