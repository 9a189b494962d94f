#include "platform/linux/X11GlobalHotKeys.h"

#include <QKeySequence>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTimer>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

Q_LOGGING_CATEGORY(lcX11HotKeys, "platform.X11GlobalHotKeys")

namespace platform {

namespace {

// NumLock is Mod2 on every current X keyboard map.
constexpr unsigned int LockVariants[] = { 0, LockMask, Mod2Mask, LockMask | Mod2Mask };
constexpr unsigned int Modifiers = ShiftMask | ControlMask | Mod1Mask | Mod4Mask;

// The grab that failed, as the X server answers it (BadAccess: another program holds the key).
bool s_grabFailed = false;

int recordGrabError(Display*, XErrorEvent* error)
{
    if (error->error_code == BadAccess)
        s_grabFailed = true;
    return 0;
}

struct KeyRow
{
    int qtKey;
    unsigned long keySym;
};

const KeyRow KeyTable[] = {
    { Qt::Key_Escape, XK_Escape },
    { Qt::Key_Tab, XK_Tab },
    { Qt::Key_Backspace, XK_BackSpace },
    { Qt::Key_Return, XK_Return },
    { Qt::Key_Enter, XK_KP_Enter },
    { Qt::Key_Insert, XK_Insert },
    { Qt::Key_Delete, XK_Delete },
    { Qt::Key_Pause, XK_Pause },
    { Qt::Key_Print, XK_Print },
    { Qt::Key_Home, XK_Home },
    { Qt::Key_End, XK_End },
    { Qt::Key_Left, XK_Left },
    { Qt::Key_Up, XK_Up },
    { Qt::Key_Right, XK_Right },
    { Qt::Key_Down, XK_Down },
    { Qt::Key_PageUp, XK_Prior },
    { Qt::Key_PageDown, XK_Next },
    { Qt::Key_Space, XK_space },
};

} // namespace

X11GlobalHotKeys::X11GlobalHotKeys(QObject* parent)
    : GlobalHotKeys(parent)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        qCInfo(lcX11HotKeys) << "No X display: no global hot keys";
        return;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        qCInfo(lcX11HotKeys) << "The X display does not open: no global hot keys";
        return;
    }
    // Without it a held key repeats as release and press pairs.
    XkbSetDetectableAutoRepeat(display, True, nullptr);
    m_display = display;
    m_notifier = new QSocketNotifier(ConnectionNumber(display), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11GlobalHotKeys::onEvents);
}

X11GlobalHotKeys::~X11GlobalHotKeys()
{
    if (m_display)
        XCloseDisplay(static_cast<Display*>(m_display));
}

bool X11GlobalHotKeys::toKeySym(const QString& sequence, unsigned long* keySym, unsigned int* modifiers)
{
    const QKeySequence keys = QKeySequence::fromString(sequence, QKeySequence::PortableText);
    if (keys.isEmpty())
        return false;
    const QKeyCombination combination = keys[0];
    const int key = combination.key();
    unsigned long sym = NoSymbol;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        sym = XK_a + (key - Qt::Key_A);
    else if (key >= Qt::Key_0 && key <= Qt::Key_9)
        sym = XK_0 + (key - Qt::Key_0);
    else if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        sym = XK_F1 + (key - Qt::Key_F1);
    else if ((key > 0x20 && key < 0x7f) || (key >= 0xa0 && key <= 0xff))
        sym = static_cast<unsigned long>(key); // Latin-1: Qt's code is the key symbol.
    else {
        for (const KeyRow& row : KeyTable) {
            if (row.qtKey == key)
                sym = row.keySym;
        }
    }
    if (sym == NoSymbol)
        return false;
    unsigned int mask = 0;
    const Qt::KeyboardModifiers held = combination.keyboardModifiers();
    if (held & Qt::ShiftModifier)
        mask |= ShiftMask;
    if (held & Qt::ControlModifier)
        mask |= ControlMask;
    if (held & Qt::AltModifier)
        mask |= Mod1Mask;
    if (held & Qt::MetaModifier)
        mask |= Mod4Mask;
    if (keySym)
        *keySym = sym;
    if (modifiers)
        *modifiers = mask;
    return true;
}

bool X11GlobalHotKeys::grab(const Grab& grab)
{
    Display* display = static_cast<Display*>(m_display);
    XSync(display, False);
    s_grabFailed = false;
    const XErrorHandler previous = XSetErrorHandler(recordGrabError);
    for (unsigned int variant : LockVariants) {
        XGrabKey(display, grab.keyCode, grab.modifiers | variant, DefaultRootWindow(display), False,
            GrabModeAsync, GrabModeAsync);
    }
    XSync(display, False);
    XSetErrorHandler(previous);
    if (s_grabFailed)
        ungrab(grab);
    return !s_grabFailed;
}

void X11GlobalHotKeys::ungrab(const Grab& grab)
{
    Display* display = static_cast<Display*>(m_display);
    for (unsigned int variant : LockVariants)
        XUngrabKey(display, grab.keyCode, grab.modifiers | variant, DefaultRootWindow(display));
    XFlush(display);
}

bool X11GlobalHotKeys::registerHotKey(const QString& name, const QString& sequence)
{
    unregisterHotKey(name);
    if (!m_display)
        return noteOutcome(Refusal::Unavailable);
    unsigned long keySym = 0;
    Grab entry;
    if (!toKeySym(sequence, &keySym, &entry.modifiers)) {
        qCInfo(lcX11HotKeys).noquote() << "No X key for the shortcut of" << name;
        return noteOutcome(Refusal::NoKey);
    }
    entry.keyCode = XKeysymToKeycode(static_cast<Display*>(m_display), keySym);
    if (entry.keyCode == 0) {
        qCInfo(lcX11HotKeys).noquote() << "The keyboard has no key for the shortcut of" << name;
        return noteOutcome(Refusal::NoKey);
    }
    if (!grab(entry)) {
        qCInfo(lcX11HotKeys).noquote() << "Another program holds the shortcut of" << name;
        return noteOutcome(Refusal::Taken);
    }
    m_grabs.insert(name, entry);
    qCDebug(lcX11HotKeys).noquote() << "Registered hotkey" << name << sequence;
    // The replies read while grabbing may have brought key events along.
    QTimer::singleShot(0, this, &X11GlobalHotKeys::onEvents);
    return noteOutcome(Refusal::NoRefusal);
}

void X11GlobalHotKeys::unregisterHotKey(const QString& name)
{
    const auto found = m_grabs.constFind(name);
    if (found == m_grabs.cend())
        return;
    ungrab(*found);
    m_grabs.erase(found);
}

void X11GlobalHotKeys::onEvents()
{
    if (!m_display)
        return;
    Display* display = static_cast<Display*>(m_display);
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != KeyPress)
            continue;
        const int keyCode = int(event.xkey.keycode);
        const unsigned int modifiers = event.xkey.state & Modifiers;
        // A copy: a listener may change the hot keys.
        const QHash<QString, Grab> grabs = m_grabs;
        for (auto it = grabs.cbegin(); it != grabs.cend(); ++it) {
            if (it->keyCode == keyCode && it->modifiers == modifiers) {
                qCDebug(lcX11HotKeys).noquote() << "HOTKEY" << it.key();
                Q_EMIT pressed(it.key());
            }
        }
    }
}

} // namespace platform
