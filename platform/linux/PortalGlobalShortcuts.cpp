#include "platform/linux/PortalGlobalShortcuts.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QKeySequence>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPortalShortcuts, "platform.PortalGlobalShortcuts")

namespace platform {

namespace {

const QString SHORTCUTS_PORTAL = QStringLiteral("org.freedesktop.portal.Desktop");
const QString SHORTCUTS_PORTAL_PATH = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SHORTCUTS_INTERFACE = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString SHORTCUTS_REQUEST = QStringLiteral("org.freedesktop.portal.Request");
const QString SHORTCUTS_SESSION = QStringLiteral("org.freedesktop.portal.Session");
// A portal that does not answer within this time counts as absent.
constexpr int ShortcutsCallTimeoutMs = 2000;

struct PortalKeyName
{
    int qtKey;
    const char* name;
};

// Keys whose name in the desktop's notation (the keyboard map's key names) differs from Qt's text.
const PortalKeyName PortalKeyNames[] = {
    { Qt::Key_Escape, "Escape" },
    { Qt::Key_Tab, "Tab" },
    { Qt::Key_Backspace, "BackSpace" },
    { Qt::Key_Return, "Return" },
    { Qt::Key_Enter, "KP_Enter" },
    { Qt::Key_Insert, "Insert" },
    { Qt::Key_Delete, "Delete" },
    { Qt::Key_Pause, "Pause" },
    { Qt::Key_Print, "Print" },
    { Qt::Key_Home, "Home" },
    { Qt::Key_End, "End" },
    { Qt::Key_Left, "Left" },
    { Qt::Key_Up, "Up" },
    { Qt::Key_Right, "Right" },
    { Qt::Key_Down, "Down" },
    { Qt::Key_PageUp, "Page_Up" },
    { Qt::Key_PageDown, "Page_Down" },
    { Qt::Key_Space, "space" },
    { Qt::Key_Comma, "comma" },
    { Qt::Key_Period, "period" },
    { Qt::Key_Minus, "minus" },
    { Qt::Key_Plus, "plus" },
    { Qt::Key_Slash, "slash" },
    { Qt::Key_Semicolon, "semicolon" },
    { Qt::Key_Equal, "equal" },
};

bool isPortalModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
        || key == Qt::Key_AltGr || key == Qt::Key_unknown || key == 0;
}

} // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

PortalGlobalShortcuts::PortalGlobalShortcuts(QObject* parent)
    : PortalGlobalShortcuts(QDBusConnection::sessionBus(), parent)
{ }

PortalGlobalShortcuts::PortalGlobalShortcuts(const QDBusConnection& bus, QObject* parent)
    : GlobalHotKeys(parent)
    , m_bus(bus)
{
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<PortalShortcutList>();
    m_rebindTimer.setSingleShot(true);
    m_rebindTimer.setInterval(0);
    connect(&m_rebindTimer, &QTimer::timeout, this, &PortalGlobalShortcuts::rebind);
    if (!m_bus.isConnected()) {
        qCInfo(lcPortalShortcuts) << "No session bus: no global hot keys";
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(SHORTCUTS_PORTAL, SHORTCUTS_PORTAL_PATH,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << SHORTCUTS_INTERFACE << QStringLiteral("version");
    const QDBusMessage reply = m_bus.call(get, QDBus::Block, ShortcutsCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCInfo(lcPortalShortcuts).noquote()
            << "The desktop portal offers no global shortcuts:" << reply.errorName();
        return;
    }
    m_available = m_bus.connect(SHORTCUTS_PORTAL, SHORTCUTS_PORTAL_PATH, SHORTCUTS_INTERFACE,
        QStringLiteral("Activated"), this,
        SLOT(onActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
    qCInfo(lcPortalShortcuts) << "Global shortcuts through the desktop portal, version"
                              << reply.arguments().value(0).value<QDBusVariant>().variant().toUInt();
}

PortalGlobalShortcuts::~PortalGlobalShortcuts()
{
    if (!m_session.isEmpty()) {
        m_bus.call(QDBusMessage::createMethodCall(
                       SHORTCUTS_PORTAL, m_session, SHORTCUTS_SESSION, QStringLiteral("Close")),
            QDBus::NoBlock);
    }
}

QString PortalGlobalShortcuts::trigger(const QString& sequence)
{
    const QKeySequence keys = QKeySequence::fromString(sequence, QKeySequence::PortableText);
    if (keys.isEmpty())
        return QString();
    const QKeyCombination combination = keys[0];
    const int key = int(combination.key());
    if (isPortalModifierKey(key))
        return QString();
    QStringList parts;
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    if (modifiers & Qt::ControlModifier)
        parts << QStringLiteral("CTRL");
    if (modifiers & Qt::AltModifier)
        parts << QStringLiteral("ALT");
    if (modifiers & Qt::ShiftModifier)
        parts << QStringLiteral("SHIFT");
    if (modifiers & Qt::MetaModifier)
        parts << QStringLiteral("LOGO");
    QString name;
    for (const PortalKeyName& row : PortalKeyNames) {
        if (row.qtKey == key)
            name = QLatin1String(row.name);
    }
    if (name.isEmpty()) {
        name = QKeySequence(key).toString(QKeySequence::PortableText);
        // Letters by their lower-case key name; function keys and digits as Qt writes them.
        if (name.size() == 1)
            name = name.toLower();
    }
    if (name.isEmpty())
        return QString();
    parts << name;
    return parts.join(QLatin1Char('+'));
}

bool PortalGlobalShortcuts::registerHotKey(const QString& name, const QString& sequence)
{
    const QString wanted = trigger(sequence);
    const bool hadOne = m_shortcuts.remove(name) > 0;
    if (!m_available || wanted.isEmpty()) {
        if (hadOne)
            m_rebindTimer.start();
        return noteOutcome(m_available ? Refusal::NoKey : Refusal::Unavailable);
    }
    m_shortcuts.insert(name, wanted);
    m_rebindTimer.start();
    return noteOutcome(Refusal::NoRefusal);
}

void PortalGlobalShortcuts::unregisterHotKey(const QString& name)
{
    if (m_shortcuts.remove(name) > 0 && m_available)
        m_rebindTimer.start();
}

QString PortalGlobalShortcuts::nextToken()
{
    return QStringLiteral("qv%1_%2").arg(QCoreApplication::applicationPid()).arg(++m_tokenCounter);
}

bool PortalGlobalShortcuts::callWithRequest(
    const QString& method, const QVariantList& arguments, const QString& token, const char* slot)
{
    // The answer comes as a signal of a request object whose path the portal derives from the
    // caller's name and the token: listen there before asking, so that no answer is missed.
    QString sender = m_bus.baseService();
    sender.remove(0, sender.startsWith(QLatin1Char(':')) ? 1 : 0).replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString requestPath
        = SHORTCUTS_PORTAL_PATH + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    m_bus.connect(SHORTCUTS_PORTAL, requestPath, SHORTCUTS_REQUEST, QStringLiteral("Response"), this, slot);
    QDBusMessage call = QDBusMessage::createMethodCall(
        SHORTCUTS_PORTAL, SHORTCUTS_PORTAL_PATH, SHORTCUTS_INTERFACE, method);
    call.setArguments(arguments);
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, ShortcutsCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        m_bus.disconnect(
            SHORTCUTS_PORTAL, requestPath, SHORTCUTS_REQUEST, QStringLiteral("Response"), this, slot);
        qCInfo(lcPortalShortcuts).noquote()
            << method << "failed:" << reply.errorName() << reply.errorMessage();
        return false;
    }
    // An older portal names its request object itself.
    const QString handle = reply.arguments().value(0).value<QDBusObjectPath>().path();
    if (!handle.isEmpty() && handle != requestPath)
        m_bus.connect(SHORTCUTS_PORTAL, handle, SHORTCUTS_REQUEST, QStringLiteral("Response"), this, slot);
    return true;
}

void PortalGlobalShortcuts::rebind()
{
    if (!m_available || m_sessionPending)
        return;
    if (!m_session.isEmpty()) {
        m_bus.call(QDBusMessage::createMethodCall(
                       SHORTCUTS_PORTAL, m_session, SHORTCUTS_SESSION, QStringLiteral("Close")),
            QDBus::NoBlock);
        m_session.clear();
    }
    if (m_shortcuts.isEmpty())
        return;
    const QString token = nextToken();
    const QVariantMap options { { QStringLiteral("handle_token"), token },
        { QStringLiteral("session_handle_token"), nextToken() } };
    m_sessionPending = callWithRequest(
        QStringLiteral("CreateSession"), { options }, token, SLOT(onSessionCreated(uint, QVariantMap)));
}

void PortalGlobalShortcuts::onSessionCreated(uint response, const QVariantMap& results)
{
    m_sessionPending = false;
    if (response != 0) {
        qCInfo(lcPortalShortcuts) << "The portal refused a shortcut session, response" << response;
        return;
    }
    m_session = results.value(QStringLiteral("session_handle")).toString();
    if (m_session.isEmpty())
        m_session = results.value(QStringLiteral("session_handle")).value<QDBusObjectPath>().path();
    // Shortcuts that changed while the session was being made are in the binding too.
    m_rebindTimer.stop();
    bind();
}

void PortalGlobalShortcuts::bind()
{
    PortalShortcutList shortcuts;
    for (auto it = m_shortcuts.cbegin(); it != m_shortcuts.cend(); ++it) {
        shortcuts.append({ it.key(),
            { { QStringLiteral("description"), it.key() },
                { QStringLiteral("preferred_trigger"), it.value() } } });
    }
    const QString token = nextToken();
    const QVariantMap options { { QStringLiteral("handle_token"), token } };
    callWithRequest(QStringLiteral("BindShortcuts"),
        { QVariant::fromValue(QDBusObjectPath(m_session)), QVariant::fromValue(shortcuts), QString(),
            options },
        token, SLOT(onBound(uint, QVariantMap)));
}

void PortalGlobalShortcuts::onBound(uint response, const QVariantMap& results)
{
    Q_UNUSED(results);
    if (response == 0)
        qCInfo(lcPortalShortcuts) << "Shortcuts bound:" << m_shortcuts.keys();
    else
        qCInfo(lcPortalShortcuts) << "The desktop did not bind the shortcuts, response" << response;
    Q_EMIT bindingAnswered(response);
}

void PortalGlobalShortcuts::onActivated(
    const QDBusObjectPath& session, const QString& id, qulonglong timestamp, const QVariantMap& options)
{
    Q_UNUSED(timestamp);
    Q_UNUSED(options);
    if (session.path() != m_session || !m_shortcuts.contains(id))
        return;
    Q_EMIT pressed(id);
}

} // namespace platform
