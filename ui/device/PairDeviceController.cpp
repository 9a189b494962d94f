#include "ui/device/PairDeviceController.h"

#include "data/account/Account.h"
#include "data/device/DeviceList.h"
#include "data/device/DeviceListModel.h"
#include "service/device/PairingService.h"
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
    m_pairing = getRegistry()->get<service::PairingService>();
}

void PairDeviceController::startPairing(const QString& device, util::ui::Callback* callback)
{
    m_pendingDevice = device;
    // Every request adds a connection; the first change of the list removes them all.
    m_deviceConnections.append(connect(
        account()->devices(), &data::DeviceList::listChanged, this, &PairDeviceController::onDevicesChanged));

    m_pairing->startPairing(device, callback, this,
        [this](const QString& qrCode, int lifeTime) { onCodeReceived(qrCode, lifeTime); });
}

void PairDeviceController::onCodeReceived(const QString& qrCode, int lifeTime)
{
    m_qrCode = qrCode;
    m_qrImage = PairingCodeImage::imageSource(m_qrCode);
    m_lifeTime = lifeTime;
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
    m_pairing->unpair(device);
}

void PairDeviceController::unpairCurrentPairedDevice()
{
    if (const data::DevicePtr device = account()->devices()->currentPairedDevice())
        unpairDevice(device->name());
}

} // namespace ui
