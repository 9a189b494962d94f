#include "platform/linux/ScreenSaverInhibitor.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcInhibitor, "platform.ScreenSaverInhibitor")

namespace platform {

namespace {

const QString SAVER_SERVICE = QStringLiteral("org.freedesktop.ScreenSaver");
const QString SAVER_PATH = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString SAVER_INTERFACE = QStringLiteral("org.freedesktop.ScreenSaver");

} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QObject* parent)
    : ScreenSaverInhibitor(QDBusConnection::sessionBus(), parent)
{ }

ScreenSaverInhibitor::ScreenSaverInhibitor(const QDBusConnection& bus, QObject* parent)
    : DisplayInhibitor(parent)
    , m_bus(bus)
{ }

ScreenSaverInhibitor::~ScreenSaverInhibitor()
{
    // The desktop also drops the inhibit when this connection closes.
    if (m_cookie)
        sendRelease();
}

void ScreenSaverInhibitor::setInhibited(bool inhibited)
{
    m_wanted = inhibited;
    if (m_pending || !m_bus.isConnected())
        return;
    if (inhibited && !m_cookie)
        sendInhibit();
    else if (!inhibited && m_cookie)
        sendRelease();
}

void ScreenSaverInhibitor::sendInhibit()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        SAVER_SERVICE, SAVER_PATH, SAVER_INTERFACE, QStringLiteral("Inhibit"));
    call << QStringLiteral("quvera") << QStringLiteral("active video call");
    m_pending = true;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &ScreenSaverInhibitor::onInhibitAnswered);
}

void ScreenSaverInhibitor::onInhibitAnswered(QDBusPendingCallWatcher* watcher)
{
    watcher->deleteLater();
    m_pending = false;
    const QDBusPendingReply<uint> reply = *watcher;
    if (reply.isError()) {
        qCInfo(lcInhibitor).noquote() << "The display could not be kept awake:" << reply.error().name();
    } else {
        m_cookie = reply.value();
        qCDebug(lcInhibitor) << "The display is kept awake";
    }
    // The wish may have changed while the call was under way.
    if (!m_wanted && m_cookie)
        sendRelease();
    Q_EMIT answered();
}

void ScreenSaverInhibitor::sendRelease()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        SAVER_SERVICE, SAVER_PATH, SAVER_INTERFACE, QStringLiteral("UnInhibit"));
    call << *m_cookie;
    m_cookie.reset();
    // Nothing waits for the answer: a failed release ends with the connection at the latest.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (w->isError())
            qCInfo(lcInhibitor).noquote() << "The display could not be released:" << w->error().name();
        else
            qCDebug(lcInhibitor) << "The display is released";
        Q_EMIT answered();
    });
}

} // namespace platform
