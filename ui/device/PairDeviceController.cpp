#include "ui/device/PairDeviceController.h"

#include "cmd/base/Success.h"
#include "cmd/mobile/StartPairing.h"
#include "cmd/mobile/StartPairingResponse.h"
#include "cmd/mobile/Unpair.h"
#include "data/account/Account.h"
#include "data/device/DeviceList.h"
#include "data/device/DeviceListModel.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/IQDispatcher.h"
#include "service/store/registry/Registry.h"
#include "ui/device/PairingCodeImage.h"

#include <QLoggingCategory>

namespace ui {

namespace {
Q_LOGGING_CATEGORY(lcPairing, "PairingDeviceController")
} // namespace

PairDeviceController::PairDeviceController(QObject* parent)
    : AbstractController(parent)
{ }

PairDeviceController::~PairDeviceController() = default;

void PairDeviceController::initController()
{
    service::Registry* registry = getRegistry();
    m_connection = registry->get<service::ConnectionService>();
}

void PairDeviceController::startPairing(const QString& device, util::ui::Callback* callback)
{
    m_pendingDevice = device;
    // Every request adds a connection; the first change of the list removes them all.
    m_deviceConnections.append(connect(
        account()->devices(), &data::DeviceList::listChanged, this, &PairDeviceController::onDevicesChanged));

    auto* dispatcher = new service::IQDispatcher(m_connection);
    if (callback)
        dispatcher->connectCallback(callback);
    auto* command = new qv::cmd::mobile::StartPairing;
    command->setDevice(device);
    dispatcher->commandDispatcher.addListener<qv::cmd::mobile::StartPairingResponse>(
        [this](const qv::cmd::mobile::StartPairingResponse& response) { onCommand(response); });
    dispatcher->sendCommand(command, false);
}

void PairDeviceController::onCommand(const qv::cmd::mobile::StartPairingResponse& response)
{
    m_qrCode = response.qrcode();
    m_qrImage = PairingCodeImage::imageSource(m_qrCode);
    m_lifeTime = response.lifetime();
    Q_EMIT qrCodeChanged();
    Q_EMIT lifeTimeChanged();
}

void PairDeviceController::onDevicesChanged()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_deviceConnections))
        disconnect(connection);
    m_deviceConnections.clear();

    const data::DevicePtr device
        = account()->devices()->deviceListModel()->findDeviceByIdentifier(m_pendingDevice);
    if (!device) {
        qCWarning(lcPairing).noquote() << "Could not find the to-be-paired device: " + m_pendingDevice;
        return;
    }
    if (device->paired())
        Q_EMIT pairingDone();
    else
        qCWarning(lcPairing).noquote() << "Pairing failed for device: " + device->name();
    m_pendingDevice.clear();
}

void PairDeviceController::unpairDevice(const QString& device)
{
    auto* dispatcher = new service::IQDispatcher(m_connection);
    auto* command = new qv::cmd::mobile::Unpair;
    command->setDevice(device);
    dispatcher->commandDispatcher.addListener<qv::cmd::base::Success>(nullptr);
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this, [](const QString& reason, int code) {
        qCCritical(lcPairing).noquote().nospace()
            << "Failed to unpair device. Code: " << code << " Reason: " << reason;
    });
    dispatcher->sendCommand(command, false);
}

void PairDeviceController::unpairCurrentPairedDevice()
{
    if (const data::DevicePtr device = account()->devices()->currentPairedDevice())
        unpairDevice(device->name());
}

} // namespace ui
