#include "platform/linux/X11SelectedText.h"

#include <QDeadlineTimer>
#include <QLoggingCategory>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

Q_LOGGING_CATEGORY(lcX11Selection, "platform.X11SelectedText")

namespace platform {

namespace {

// The owner of the selection answers at once as a rule; a hung one must not hold the client.
constexpr int AnswerTimeoutMs = 800;

} // namespace

X11SelectedText::X11SelectedText(QObject* parent)
    : SelectedText(parent)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    // A window of our own that never shows: the owner writes the text into its property.
    m_window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    m_display = display;
}

X11SelectedText::~X11SelectedText()
{
    if (!m_display)
        return;
    Display* display = static_cast<Display*>(m_display);
    XDestroyWindow(display, m_window);
    XCloseDisplay(display);
}

QString X11SelectedText::text()
{
    if (!m_display)
        return QString();
    Display* display = static_cast<Display*>(m_display);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom property = XInternAtom(display, "QV_SELECTION", False);
    if (XGetSelectionOwner(display, XA_PRIMARY) == 0)
        return QString();
    XConvertSelection(display, XA_PRIMARY, utf8, property, m_window, CurrentTime);
    XFlush(display);

    const QDeadlineTimer deadline(AnswerTimeoutMs);
    while (!deadline.hasExpired()) {
        XEvent event;
        if (XCheckTypedWindowEvent(display, m_window, SelectionNotify, &event)) {
            if (event.xselection.property == 0)
                return QString();
            Atom type = 0;
            int format = 0;
            unsigned long items = 0;
            unsigned long remaining = 0;
            unsigned char* data = nullptr;
            QString text;
            if (XGetWindowProperty(display, m_window, property, 0, 64 * 1024, True, AnyPropertyType, &type,
                    &format, &items, &remaining, &data)
                    == Success
                && data) {
                text = format == 8 ? QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(items))
                                   : QString();
                XFree(data);
            }
            return text;
        }
        pollfd fd { ConnectionNumber(display), POLLIN, 0 };
        ::poll(&fd, 1, int(qMax<qint64>(1, deadline.remainingTime())));
    }
    qCInfo(lcX11Selection) << "The selection's owner did not answer";
    return QString();
}

} // namespace platform
