#include "platform/linux/UnityLauncherBadge.h"

#include <QDBusMessage>
#include <QVariantMap>

namespace platform {

UnityLauncherBadge::UnityLauncherBadge(QObject* parent)
    : UnityLauncherBadge(QDBusConnection::sessionBus(), parent)
{ }

UnityLauncherBadge::UnityLauncherBadge(const QDBusConnection& bus, QObject* parent)
    : LauncherBadge(parent)
    , m_bus(bus)
{ }

UnityLauncherBadge::~UnityLauncherBadge() = default;

QString UnityLauncherBadge::applicationUri()
{
    return QStringLiteral("application://quveraClient.desktop");
}

QString UnityLauncherBadge::objectPath()
{
    return QStringLiteral("/net/quvera/quveraClient/launcherentry");
}

void UnityLauncherBadge::setCount(int count)
{
    count = qMax(count, 0);
    if (count == m_count)
        return;
    m_count = count;
    if (!m_bus.isConnected())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
        objectPath(), QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    const QVariantMap properties { { QStringLiteral("count"), QVariant::fromValue(qint64(count)) },
        { QStringLiteral("count-visible"), count > 0 } };
    signal << applicationUri() << properties;
    m_bus.send(signal);
}

} // namespace platform
