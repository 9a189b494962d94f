#pragma once

#include "platform/ColorScheme.h"

#include <QDBusConnection>
#include <QDBusVariant>

namespace platform {

// The colour scheme of the freedesktop settings portal: the setting "color-scheme" of the
// namespace "org.freedesktop.appearance" (0 no preference, 1 dark, 2 light), read once at
// construction and followed through the portal's SettingChanged signal. Available when a portal
// on the session bus answers the first read.
class PortalColorScheme : public ColorScheme
{
    Q_OBJECT

public:
    explicit PortalColorScheme(
        const QDBusConnection& bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~PortalColorScheme() override;

    bool isAvailable() const override { return m_available; }
    Scheme scheme() const override { return m_scheme; }

private Q_SLOTS:
    void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    void apply(const QVariant& value);

    QDBusConnection m_bus;
    bool m_available = false;
    Scheme m_scheme = NoPreference;
};

} // namespace platform
