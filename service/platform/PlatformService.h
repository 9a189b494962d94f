#pragma once

#include "platform/SleepMonitor.h"
#include "service/registry/AbstractService.h"

#include <QString>

#include <memory>

namespace service {

// The platform's identity and its sleep and wake-up notices.
// Stand-in until the platform integration lands: the build's version text and the sleep and
// wake-up signals, fed by a platform sleep monitor (logind on Linux).
class PlatformService : public AbstractService
{
    Q_OBJECT

public:
    // Takes the monitor; without one it uses logind's.
    explicit PlatformService(std::unique_ptr<platform::SleepMonitor> monitor = {});
    ~PlatformService() override;

    static QString applicationVersion();

    void init() override;

    platform::SleepMonitor* sleepMonitor() const { return m_monitor.get(); }

Q_SIGNALS:
    void sleep();
    void wakeup();

private:
    std::unique_ptr<platform::SleepMonitor> m_monitor;
};

} // namespace service
