#include "service/connection/IQDispatcher.h"

#include "cmd/base/Failure.h"
#include "data/account/Account.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/FailureText.h"

#include <QLoggingCategory>

namespace service {

Q_LOGGING_CATEGORY(lcIq, "service.IqDispatcher")

IQDispatcher::IQDispatcher(QSharedPointer<ConnectionService> connectionService, QObject* parent)
    : util::AbstractDispatcher(std::move(connectionService), parent)
{ }

IQDispatcher::~IQDispatcher() = default;

QString IQDispatcher::sendCommandId() const
{
    return m_command ? m_command->iqId() : QString();
}

QString IQDispatcher::cmdToString(const CommandPtr& cmd) const
{
    if (!cmd)
        return {};
    return QStringLiteral("iqId: %1 cmd: %2::%3").arg(cmd->iqId(), cmd->cmdModule(), cmd->cmdTagName());
}

void IQDispatcher::sendCommand(qv::cmd::Command* cmd, bool notifyUi)
{
    sendCommand(QSharedPointer<qv::cmd::Command>(cmd), notifyUi);
}

void IQDispatcher::sendCommand(QSharedPointer<qv::cmd::Command> cmd, bool notifyUi)
{
    if (inProgress() || hasEnded())
        return;
    m_command = cmd;
    const int state = connectionState();
    if (state < data::Account::ConnectionHandShake || state > data::Account::ConnectionNoEventReplication) {
        onSendCommandFailed(cmd);
        return;
    }
    connect(connectionService(), &ConnectionService::serverMessageReceived, this,
        &IQDispatcher::onHandlePossibleFailure, Qt::UniqueConnection);
    connect(connectionService(), &ConnectionService::commandReceived, this, &IQDispatcher::onHandle,
        Qt::UniqueConnection);
    const QString id = connectionService()->sendCommandInternal(cmd, notifyUi);
    if (id.isEmpty()) {
        onSendCommandFailed(cmd);
        return;
    }
    cmd->setIqId(id);
    setSentRequestId(id);
    onRequestInProgress();
}

void IQDispatcher::onSendCommandFailed(CommandPtr cmdPtr)
{
    const QString text = QStringLiteral("Failed to send command: %1").arg(cmdToString(cmdPtr));
    qCWarning(lcIq).noquote() << text;
    const int state = connectionState();
    if (state == data::Account::ConnectionSyncing || state == data::Account::ConnectionFastForward
        || state == data::Account::ConnectionLoss)
        onRequestFailed(text, 0);
    else
        onRequestFailed(tr("You're offline"), OfflineCode);
}

void IQDispatcher::onHandle(CommandPtr cmd)
{
    if (!inProgress() || !cmd || !m_command || cmd->iqId() != m_command->iqId())
        return;
    if (commandDispatcher.canHandle(cmd)) {
        commandDispatcher.handle(cmd);
        onRequestSuccessful();
        return;
    }
    if (cmd->cmdModule() == QLatin1String("base") && cmd->cmdTagName() == QLatin1String("Failure")) {
        const auto* failure = static_cast<const qv::cmd::base::Failure*>(cmd.data());
        onRequestFailed(failure->message(), failure->code());
        return;
    }
    onRequestFailed(
        QStringLiteral(
            "Cannot Handle Response for %1, but it's not a base::Failure. Probably no listener added?")
            .arg(cmdToString(cmd)),
        0);
}

void IQDispatcher::onHandlePossibleFailure(QString iqId, const qv::proto::message::ServerMessage& msg)
{
    if (!inProgress() || !m_command || iqId != m_command->iqId()
        || msg.msg_case() != qv::proto::message::ServerMessage::kFailure)
        return;
    auto failure = QSharedPointer<qv::cmd::base::Failure>::create();
    failure->setIqId(iqId);
    failure->setMessage(
        FailureText::forReason(int(msg.failure().reason()), QString::fromStdString(msg.failure().message())));
    failure->setCode(0);
    onHandle(failure);
}

void IQDispatcher::logRequestTimeout()
{
    qCWarning(lcIq).noquote() << "request timeout:" << this << cmdToString(m_command);
}

} // namespace service
