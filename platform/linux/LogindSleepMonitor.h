#pragma once

#include "platform/SleepMonitor.h"

namespace platform {

// Sleep and wake from systemd-logind: its PrepareForSleep(bool) signal on the system bus, true
// before the system sleeps and false after it has woken up. Without a system bus or logind it is
// not available.
class LogindSleepMonitor : public SleepMonitor
{
    Q_OBJECT

public:
    explicit LogindSleepMonitor(QObject* parent = nullptr);
    ~LogindSleepMonitor() override;

    bool isAvailable() const override { return m_available; }

private Q_SLOTS:
    void onPrepareForSleep(bool sleeping);

private:
    bool m_available = false;
};

} // namespace platform
