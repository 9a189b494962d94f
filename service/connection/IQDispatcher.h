#pragma once

#include "cmd/core/Command.h"
#include "cmd/dispatch/CommandDispatcher.h"
#include "message.pb.h"
#include "service/connection/AbstractDispatcher.h"

#include <QSharedPointer>
#include <QString>

namespace service {

// One command of the legacy protocol sent as a request: the caller registers its typed listeners
// for the reply on commandDispatcher (qv::cmd::base::Success, qv::cmd::base::Failure, or the
// expected reply class), then sends. The reply is matched by the command's iq id, the request id
// under which it went out; a protobuf failure with that id counts as a legacy failure.
class IQDispatcher : public util::AbstractDispatcher
{
    Q_OBJECT

public:
    explicit IQDispatcher(QSharedPointer<ConnectionService> connectionService, QObject* parent = nullptr);
    ~IQDispatcher() override;

    // Takes ownership; a command refused because a request runs is destroyed.
    void sendCommand(qv::cmd::Command* cmd, bool notifyUi);
    void sendCommand(QSharedPointer<qv::cmd::Command> cmd, bool notifyUi);
    QString sendCommandId() const;
    QString cmdToString(const CommandPtr& cmd) const;

    util::cmd::CommandDispatcher commandDispatcher;

private Q_SLOTS:
    void onHandle(CommandPtr cmd);
    void onHandlePossibleFailure(QString iqId, const qv::proto::message::ServerMessage& msg);
    void onSendCommandFailed(CommandPtr cmdPtr);

protected:
    void logRequestTimeout() override;

private:
    CommandPtr m_command;
};

} // namespace service
