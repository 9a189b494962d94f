#include "ui/followme/FollowMeController.h"

#include "data/account/Account.h"
#include "data/device/DeviceList.h"
#include "data/device/LocationList.h"
#include "data/roster/NameUtils.h"

#include <algorithm>

namespace ui {

FollowMeController::FollowMeController(QObject* parent)
    : AbstractController(parent)
{ }

FollowMeController::~FollowMeController() = default;

void FollowMeController::initController()
{
    m_deviceFamilyModel = new DeviceFamilyModel(account());
    m_deviceFamilyModel->reset();
    m_delayModel = new DelayModel(this);
    m_profileDelayModel = new ProfileDelayModel(this);
    data::LocationList* locations = account()->locations();
    connect(
        locations, &data::LocationList::allLocationsChanged, this, &FollowMeController::onLocationsChanged);
    connect(locations, &data::LocationList::currentLocationChanged, this,
        &FollowMeController::onLocationsChanged);
}

void FollowMeController::onLocationsChanged()
{
    m_internalOff = true;
    m_externalOff = true;
    m_queueOff = true;
    m_deviceFamilyModel->reset();
    for (const data::DevicePtr& device : account()->devices()->allDevices()) {
        m_deviceFamilyModel->addDevice(device);
        if (!device)
            continue;
        if (device->enabledInternal())
            m_internalOff = false;
        if (device->enabledExternal())
            m_externalOff = false;
        if (device->enabledQueue())
            m_queueOff = false;
    }
    Q_EMIT locationsChanged();
}

int FollowMeController::getCurrentDelayIndex(DelayModel* model, int val)
{
    return model ? model->indexOf(val) : 0;
}

int FollowMeController::getCurrentDeviceFamilyIndex(const QString& val) const
{
    return std::max(m_deviceFamilyModel->rowOf(val), 0);
}

QString FollowMeController::getDeviceDisplayName(const QString& val) const
{
    return m_deviceFamilyModel->displayName(m_deviceFamilyModel->rowOf(val));
}

bool FollowMeController::deviceConfigurable(const QString& val) const
{
    const QString id = data::NameUtils::idFromName(val);
    if (id.isEmpty())
        return true;
    const data::DevicePtr device = account()->devices()->findByIdentifier(id);
    return !device || device->configurable();
}

} // namespace ui
