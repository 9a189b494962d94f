#pragma once

#include "cmd/core/Command.h"
#include "message.pb.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

namespace data {
class Account;
}

namespace service {

class Registry;

// The server transport behind the connection service: logs in, keeps the connection, numbers and
// sends requests, sends events, and reports every received message.
class AbstractConnectionTransport : public QObject
{
    Q_OBJECT

public:
    using ClientMessage = qv::proto::message::ClientMessage;
    using ServerMessage = qv::proto::message::ServerMessage;

    explicit AbstractConnectionTransport(Registry* registry);
    ~AbstractConnectionTransport() override;

    Registry* getRegistry() const;
    // The registry's account; null once the registry is gone.
    data::Account* account() const;

    // The info-log filters: frequent or bulky messages are left out of the short log lines.
    bool shouldLogClientMessage(const ClientMessage& msg) const;
    bool shouldLogServerMessage(const ServerMessage& msg) const;

public Q_SLOTS:
    // Numbers and sends a request; the id as decimal text, empty when nothing was sent.
    virtual QString sendRequest(ClientMessage& msg) = 0;
    virtual void sendEvent(const ClientMessage& msg) = 0;
    virtual void login() = 0;
    virtual void logout() = 0;
    virtual bool isConnected() const = 0;
    virtual void init();
    virtual void deinit();

Q_SIGNALS:
    // Every frame as received.
    void binaryMessageReceived(QByteArray message);
    // The id of every decoded message ("0" for an event).
    void receivedResponse(QString id);
    // A message of the legacy schema, as a command.
    void commandReceived(CommandPtr command);
    void serverMessageReceived(QString id, const qv::proto::message::ServerMessage& msg);

private:
    QPointer<Registry> m_registry;
};

} // namespace service
