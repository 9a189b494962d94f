#pragma once

#include "platform/DisplayInhibitor.h"

#include <QDBusConnection>

#include <optional>

class QDBusPendingCallWatcher;

namespace platform {

// Keeps the display awake through the desktop's ScreenSaver service on the session bus: Inhibit
// answers a cookie, UnInhibit with it releases. The calls do not block; a release asked for while
// the inhibit is under way follows its answer.
class ScreenSaverInhibitor : public DisplayInhibitor
{
    Q_OBJECT

public:
    explicit ScreenSaverInhibitor(QObject* parent = nullptr);
    explicit ScreenSaverInhibitor(const QDBusConnection& bus, QObject* parent = nullptr);
    ~ScreenSaverInhibitor() override;

    void setInhibited(bool inhibited) override;
    bool isInhibited() const override { return m_cookie.has_value(); }

Q_SIGNALS:
    // The system answered an inhibit or a release (for the tests and the log).
    void answered();

private:
    void sendInhibit();
    void sendRelease();
    void onInhibitAnswered(QDBusPendingCallWatcher* watcher);

    QDBusConnection m_bus;
    std::optional<uint> m_cookie;
    bool m_wanted = false;
    bool m_pending = false;
};

} // namespace platform
