/*
 * Sends pairing and unpairing requests for a device over the shared connection. Every request gets
 * its own IQDispatcher, whose listeners are registered before the command is sent. init() must
 * have run first, because it fetches the connection that the dispatchers use.
 */
#include "service/device/PairingService.h"

#include "cmd/base/Success.h"
#include "cmd/mobile/StartPairing.h"
#include "cmd/mobile/StartPairingResponse.h"
#include "cmd/mobile/Unpair.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/IQDispatcher.h"
#include "service/store/registry/Registry.h"

#include <QLoggingCategory>
#include <QPointer>

#include <utility>

namespace service {

namespace {
Q_LOGGING_CATEGORY(lcPairingService, "service.PairingService")
} // namespace

PairingService::PairingService(QObject* parent)
    : AbstractService(parent)
{ }

PairingService::~PairingService() = default;

void PairingService::init()
{
    m_connection = getRegistry()->get<ConnectionService>();
}

void PairingService::startPairing(
    const QString& device, util::ui::Callback* callback, QObject* context, CodeReceived received)
{
    auto* dispatcher = new IQDispatcher(m_connection);
    if (callback)
        dispatcher->connectCallback(callback);
    auto* command = new qv::cmd::mobile::StartPairing;
    command->setDevice(device);
    // The answer arrives later, when the context may already be destroyed. The QPointer turns null
    // in that case, so the handler is skipped instead of running on a dead object.
    const QPointer<QObject> guard(context);
    // The handler is moved into the listener, so received is empty in this method from here on.
    dispatcher->commandDispatcher.addListener<qv::cmd::mobile::StartPairingResponse>(
        [guard, received = std::move(received)](const qv::cmd::mobile::StartPairingResponse& response) {
            if (guard)
                received(response.qrcode(), response.lifetime());
        });
    dispatcher->sendCommand(command, false);
}

void PairingService::unpair(const QString& device)
{
    auto* dispatcher = new IQDispatcher(m_connection);
    auto* command = new qv::cmd::mobile::Unpair;
    command->setDevice(device);
    // A Success answer runs no code of this class; a failure is reported through requestFailed and
    // ends in the log.
    dispatcher->commandDispatcher.addListener<qv::cmd::base::Success>(nullptr);
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this, [](const QString& reason, int code) {
        qCCritical(lcPairingService).noquote().nospace()
            << "Failed to unpair device. Code: " << code << " Reason: " << reason;
    });
    dispatcher->sendCommand(command, false);
}

} // namespace service
