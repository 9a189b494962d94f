#include "ui/device/DeviceController.h"

#include "data/account/Account.h"
#include "data/device/DeviceList.h"
#include "data/device/LocationList.h"
#include "service/location/LocationsService.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "ui/toast/ToastController.h"

#include <QLoggingCategory>

namespace ui {

namespace {
Q_LOGGING_CATEGORY(lcDeviceController, "controller.DeviceController")

const QString locationsKey = QStringLiteral("client~locations");
const QString invalidDeviceTag = QStringLiteral("InvalidSelectedDevice");

} // namespace

DeviceController::DeviceController(QObject* parent)
    : AbstractController(parent)
{
    m_validationTimer.setSingleShot(true);
    m_validationTimer.setInterval(200);
}

DeviceController::~DeviceController() = default;

void DeviceController::initController()
{
    data::Account* user = account();
    data::DeviceList* devices = user->devices();
    connect(devices, &data::DeviceList::listChanged, this, &DeviceController::onDeviceListChanged);
    connect(
        devices, &data::DeviceList::selectedDeviceChanged, this, &DeviceController::onSelectedDeviceChanged);
    connect(devices, &data::DeviceList::doSaveConfiguration, this,
        &DeviceController::restartValidateSelectedDeviceTimer);
    connect(user, &data::Account::connectionStateChanged, this, [this, user] {
        if (user->connectionState() == data::Account::ConnectionSyncing)
            onDeviceListChanged();
    });
    connect(user, &data::Account::storeStateChanged, this, [this, user] {
        if (user->storeState() == data::Account::StoreReady)
            onStoreReady();
    });
    m_toastController = getRegistry()->get<ToastController>();
    m_settingsStore = getRegistry()->get<service::SettingsStore>();
    connect(&m_validationTimer, &QTimer::timeout, this, &DeviceController::validateSelectedDevice);
}

void DeviceController::setSelectedDeviceName(const QString& name)
{
    if (name == m_selectedDeviceName)
        return;
    m_selectedDeviceName = name;
    account()->devices()->selectDevice(name);
    Q_EMIT selectedDeviceNameChanged();
}

QVariantList DeviceController::allDevices() const
{
    QVariantList devices;
    for (const data::DevicePtr& device : m_controllableDevices)
        devices.append(QVariant::fromValue(device.data()));
    return devices;
}

QStringList DeviceController::deviceNames() const
{
    QStringList names;
    for (const data::DevicePtr& device : m_controllableDevices)
        names.append(device->name());
    return names;
}

QStringList DeviceController::deviceCaptions() const
{
    QStringList captions;
    for (const data::DevicePtr& device : m_controllableDevices)
        captions.append(device->caption());
    return captions;
}

int DeviceController::selectedDeviceIndex() const
{
    return int(deviceNames().indexOf(m_selectedDeviceName));
}

bool DeviceController::isControllable(const data::DevicePtr& device)
{
    if (!device || !device->hasCapability(QStringLiteral("dial")))
        return false;
    if (device->isIntegratedExternalPhone())
        return device->paired();
    return true;
}

void DeviceController::restartValidateSelectedDeviceTimer()
{
    m_validationTimer.start();
}

void DeviceController::validateSelectedDevice()
{
    const data::DevicePtr device = account()->devices()->selectedDevice();
    if (!device)
        return;
    if (!device->gsmOnly() || device->isCurrentPairedDevice()) {
        m_toastController->removeByTag(invalidDeviceTag);
        return;
    }
    m_toastController->addCustomToast(lcDeviceController(), data::ui::Toast::Error,
        tr("Invalid selected device configured."), -1,
        QStringLiteral("qvComponents/InvalidSelectedDeviceToast.qml"), invalidDeviceTag, {}, true);
}

void DeviceController::reinitializeAfterRebind()
{
    onDeviceListChanged();
}

void DeviceController::onDeviceListChanged()
{
    m_controllableDevices.clear();
    const data::DeviceList* devices = account()->devices();
    for (int i = 0; i < devices->size(); ++i) {
        if (isControllable(devices->at(i)))
            m_controllableDevices.append(devices->at(i));
    }
    Q_EMIT listChanged();
    Q_EMIT selectedDeviceNameChanged();
}

void DeviceController::onSelectedDeviceChanged()
{
    const data::DevicePtr device = account()->devices()->selectedDevice();
    if (!device)
        return;
    m_selectedDeviceName = device->name();
    connect(device.data(), &data::Device::gsmOnlyChanged, this,
        &DeviceController::restartValidateSelectedDeviceTimer, Qt::UniqueConnection);
    m_validationTimer.start();
    Q_EMIT selectedDeviceNameChanged();
}

void DeviceController::onStoreReady()
{
    data::Account* user = account();
    const int deviceId
        = m_settingsStore->getValue(QString(), QStringLiteral("loginDetails~deviceId"), QString(), 0).toInt();
    user->devices()->setCurrentPairedDeviceId(deviceId);

    QString withoutCredentials;
    const std::optional<qv::cmd::location::LocationList> list = service::LocationsService::fromCachedForm(
        m_settingsStore->getValueAsString(locationsKey, QString()), &withoutCredentials);
    if (!list)
        return;
    // The cache holds no SIP passwords; an older copy that did is written again without them.
    if (!withoutCredentials.isEmpty()) {
        m_settingsStore->setString(locationsKey, withoutCredentials);
        qCInfo(lcDeviceController) << "Removed SIP credentials from the cached locations";
    }
    user->locations()->onCurrentLocationReceived(*list);
}

} // namespace ui
