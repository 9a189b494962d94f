#pragma once

#include "service/store/registry/AbstractService.h"

#include <QTimer>

#include <memory>

namespace platform {
class SharedMemory;
}

namespace service {

// The running client's side of the single-instance mailbox: once the account's store is ready it
// polls the mailbox every second and carries out a request that a second start left there. A link
// the client itself was started with (the desktop starts it so when no client runs) is dialled
// once, as soon as the client is signed in and synchronised with a device selected. A link whose
// number holds "*" or "#" is not dialled but put into the dial field.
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

    // The link to dial once online; by default the first dial link among the program's arguments.
    void setStartLink(const QString& link);
    QString startLink() const { return m_startLink; }

Q_SIGNALS:
    // A second start asked for the main window; the main form controller shows it.
    void showMainWindowRequested();
    // A link to a number with "*" or "#" (a service code): shown in the dial field, dialled by the
    // user only.
    void dialFieldRequested(const QString& number);

public Q_SLOTS:
    void onTimer();

private:
    void onStoreStateChanged();
    void dial(const QString& number);
    void dialStartLinkWhenOnline();

    std::unique_ptr<platform::SharedMemory> m_memory;
    QTimer m_timer;
    QString m_startLink;
};

} // namespace service
