#pragma once

#include "service/store/registry/AbstractService.h"

#include <QTimer>

#include <memory>

namespace platform {
class SharedMemory;
}

namespace service {

// The running client's side of the single-instance mailbox: once the account's store is ready it
// polls the mailbox every second and carries out a request that a second start left there.
class IpcService : public AbstractService
{
    Q_OBJECT

public:
    explicit IpcService(QObject* parent = nullptr);
    ~IpcService() override;

    void init() override;
    void stop() override;

    // Poll interval; tests shorten it.
    void setPollInterval(int ms) { m_timer.setInterval(ms); }

Q_SIGNALS:
    // A second start asked for the main window; the main form controller shows it.
    void showMainWindowRequested();

public Q_SLOTS:
    void onTimer();

private:
    void onStoreStateChanged();
    void dial(const QString& number);

    std::unique_ptr<platform::SharedMemory> m_memory;
    QTimer m_timer;
};

} // namespace service
