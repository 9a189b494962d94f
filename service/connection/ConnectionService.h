#pragma once

#include "cmd/core/Command.h"
#include "cmd/dispatch/CommandDispatcher.h"
#include "message.pb.h"
#include "proto/ServerMessageListener.h"
#include "service/connection/AbstractConnectionTransport.h"
#include "service/connection/ConnectionTimings.h"
#include "service/store/registry/AbstractService.h"

#include <QPointer>
#include <QSharedPointer>
#include <QString>

namespace service {

class Registry;
class SettingsStore;

// The one way in which the client's services talk to the PBX. It stands in front of the server
// transport: sends requests and events through it, relays what it receives, and holds the global
// table of handlers of pushed server messages (messageListener), where services register in their
// init(). The request dispatchers are built on it. It also decides whether complete messages are
// logged (option "logMessages", QV_LOG_MESSAGES, or debug mode) and carries the connection's
// timings.
class ConnectionService : public AbstractService
{
    Q_OBJECT

public:
    using ClientMessage = qv::proto::message::ClientMessage;
    using ServerMessage = qv::proto::message::ServerMessage;

    static ConnectionService* createAndRegister(Registry* registry, AbstractConnectionTransport* transport);

    explicit ConnectionService(AbstractConnectionTransport* transport);
    ~ConnectionService() override;

    void configure() override;
    void init() override;
    void stop() override;

    AbstractConnectionTransport* transport() const { return m_transport; }
    bool isConnected() const;
    // Sends a request; its id as decimal text, empty when the transport refused it. With notifyUi
    // the request is announced (sendingRequest) to the view's request tracker.
    QString sendRequestInternal(ClientMessage& msg, bool notifyUi);
    void sendEvent(ClientMessage& msg);

    // Legacy commands. Fire and forget: the reply ends a dispatcher that reports to nobody.
    void sendCommand(qv::cmd::Command* cmd, bool notifyUi);
    void sendCommand(QSharedPointer<qv::cmd::Command> cmd, bool notifyUi);
    // Writes the command into a message and sends it as a request; its id, empty when not sent.
    QString sendCommandInternal(QSharedPointer<qv::cmd::Command> cmd, bool notifyUi);
    // Answers a request of the server with a legacy command, under the request's id (takes the
    // response); only in the states HandShake to NoEventReplication.
    void sendResponse(const qv::cmd::Command& request, qv::cmd::Command* response);

    bool logMessages() const { return m_logMessages; }
    void setupLogger();

    const ConnectionTimings& timings() const { return m_timings; }
    void setTimings(const ConnectionTimings& timings) { m_timings = timings; }
    // The registry's connection service's timings, the defaults without one.
    static const ConnectionTimings& timingsOf(Registry* registry);

    // Pushed events and server requests, by the case of their member.
    qv::proto::ServerMessageListener messageListener;
    // Legacy commands of the server, by module and tag.
    util::cmd::CommandDispatcher commandDispatcher;

public Q_SLOTS:
    void logout();
    void onUpdateRuntimeAppInfo();

Q_SIGNALS:
    void commandReceived(CommandPtr command);
    void serverMessageReceived(QString iqId, const qv::proto::message::ServerMessage& msg);
    void sendingRequest(QString id, qv::proto::message::ClientMessage::MsgCase msgCase);
    void receivedResponse(QString id);
    // A dispatcher gave up on the request with this id (time-out, failure, the connection gone):
    // whatever answer comes later is not waited for any more.
    void requestAbandoned(QString id);
    void resynchronize();

private:
    QPointer<AbstractConnectionTransport> m_transport;
    QSharedPointer<SettingsStore> m_settingsStore;
    // Weak: the event service holds this service, and a strong pointer back would keep both alive
    // past the registry's end.
    // Weak: a strong pointer to itself would keep the service alive for ever.
    QWeakPointer<ConnectionService> m_self;
    ConnectionTimings m_timings;
    bool m_logMessages = false;
};

} // namespace service
