#pragma once

#include "platform/LauncherBadge.h"

#include <QDBusConnection>

namespace platform {

// The launcher's count through the LauncherEntry signal on the session bus, which docks and
// launchers (Ubuntu's dock, Plasma's task manager, Plank) listen to for the application named by
// its desktop file.
class UnityLauncherBadge : public LauncherBadge
{
    Q_OBJECT

public:
    explicit UnityLauncherBadge(QObject* parent = nullptr);
    explicit UnityLauncherBadge(const QDBusConnection& bus, QObject* parent = nullptr);
    ~UnityLauncherBadge() override;

    // Sends only a change of what the badge shows.
    void setCount(int count) override;

    static QString applicationUri();
    static QString objectPath();

private:
    QDBusConnection m_bus;
    int m_count = 0;
};

} // namespace platform
