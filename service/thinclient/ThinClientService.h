#pragma once

#include "service/store/registry/AbstractService.h"
#include "session.pb.h"

#include <QSharedPointer>

namespace service {

class ConnectionService;

// Hands the session over to a thin client that waits on the workstation from which this
// remote-desktop session is viewed: when the server's list of the user's clients holds exactly one
// such waiting thin client, the server is asked to connect it; several are only reported.
class ThinClientService : public AbstractService
{
    Q_OBJECT

public:
    explicit ThinClientService(QObject* parent = nullptr);
    ~ThinClientService() override;

    void init() override;

    void onMessage(const qv::proto::session::ClientChangeEvents& events);
    // Whether the event is an online thin client (of a kind that can wait) that waits on the
    // workstation; names compare by their first 15 characters, ignoring case.
    static bool isWaitingThinClientOnMyWorkstation(
        const qv::proto::session::ClientChangeEvent& event, const QString& workstation);

private:
    void connectThinClient(const QString& clientIdentifier);

    QSharedPointer<ConnectionService> m_connection;
};

} // namespace service
