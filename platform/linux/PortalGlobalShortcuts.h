#pragma once

#include "platform/GlobalHotKeys.h"

#include <QDBusConnection>
#include <QMap>
#include <QTimer>
#include <QVariantMap>

class QDBusArgument;
class QDBusObjectPath;

namespace platform {

// One shortcut as the desktop portal takes it: its id and its properties ("description",
// "preferred_trigger").
struct PortalShortcut
{
    QString id;
    QVariantMap properties;
};
using PortalShortcutList = QList<PortalShortcut>;

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut);
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut);

// Global hot keys on a Wayland desktop, through the desktop portal's GlobalShortcuts interface:
// one portal session binds all shortcuts, each under its action name, and the portal reports a
// pressed one as Activated. A desktop whose portal does not answer on that interface has no global
// hot keys: the capability is reported absent. The desktop decides the final key (it may ask the
// user), so a sequence is only the preferred one.
class PortalGlobalShortcuts : public GlobalHotKeys
{
    Q_OBJECT

public:
    explicit PortalGlobalShortcuts(QObject* parent = nullptr);
    explicit PortalGlobalShortcuts(const QDBusConnection& bus, QObject* parent = nullptr);
    ~PortalGlobalShortcuts() override;

    bool isAvailable() const override { return m_available; }
    bool registerHotKey(const QString& name, const QString& sequence) override;
    void unregisterHotKey(const QString& name) override;

    // The first key of a sequence (portable text) in the desktop's shortcut notation, such as
    // "CTRL+SHIFT+d"; empty when it names no key.
    static QString trigger(const QString& sequence);

Q_SIGNALS:
    // The portal answered a binding of the shortcuts (response 0 is success).
    void bindingAnswered(uint response);

private Q_SLOTS:
    void onActivated(
        const QDBusObjectPath& session, const QString& id, qulonglong timestamp, const QVariantMap& options);
    void onSessionCreated(uint response, const QVariantMap& results);
    void onBound(uint response, const QVariantMap& results);

private:
    // Binds the held shortcuts in a new session (a session binds once), closing the old one.
    void rebind();
    void bind();
    // Calls a portal method that answers through a request object; the answer goes to the slot.
    bool callWithRequest(
        const QString& method, const QVariantList& arguments, const QString& token, const char* slot);
    QString nextToken();

    QDBusConnection m_bus;
    bool m_available = false;
    QString m_session;
    bool m_sessionPending = false;
    // Action name -> trigger.
    QMap<QString, QString> m_shortcuts;
    QTimer m_rebindTimer;
    int m_tokenCounter = 0;
};

} // namespace platform

Q_DECLARE_METATYPE(platform::PortalShortcut)
