#pragma once

#include "ui/controller/AbstractController.h"
#include "ui/followme/DelayModel.h"
#include "ui/followme/DeviceFamilyModel.h"
#include "ui/followme/ProfileDelayModel.h"

#include <QString>

namespace ui {

// What the follow-me views choose from: the delays of a device's settings, the same with "Keep"
// for a profile action, and the device types and the user's devices of a device selector; and
// whether the user's current follow-me rings no device for internal, external or queue calls.
// The flags and the device rows follow the location reports. Saving goes through the device list.
class FollowMeController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(ui::DeviceFamilyModel* deviceFamilyModel READ deviceFamilyModel CONSTANT)
    Q_PROPERTY(ui::DelayModel* delayModel READ delayModel CONSTANT)
    Q_PROPERTY(ui::ProfileDelayModel* profileDelayModel READ profileDelayModel CONSTANT)
    Q_PROPERTY(bool internalOff READ internalOff NOTIFY locationsChanged)
    Q_PROPERTY(bool externalOff READ externalOff NOTIFY locationsChanged)
    Q_PROPERTY(bool queueOff READ queueOff NOTIFY locationsChanged)
    Q_PROPERTY(bool allOff READ allOff NOTIFY locationsChanged)

public:
    explicit FollowMeController(QObject* parent = nullptr);
    ~FollowMeController() override;

    void initController() override;

    DeviceFamilyModel* deviceFamilyModel() const { return m_deviceFamilyModel; }
    DelayModel* delayModel() const { return m_delayModel; }
    ProfileDelayModel* profileDelayModel() const { return m_profileDelayModel; }
    bool internalOff() const { return m_internalOff; }
    bool externalOff() const { return m_externalOff; }
    bool queueOff() const { return m_queueOff; }
    bool allOff() const { return m_internalOff && m_externalOff && m_queueOff; }

    // The row of the delay in the model; a delay the model lacks is appended to it.
    Q_INVOKABLE int getCurrentDelayIndex(ui::DelayModel* model, int val);
    // The row of the device type or device of that value, 0 ("All") without one.
    Q_INVOKABLE int getCurrentDeviceFamilyIndex(const QString& val) const;
    Q_INVOKABLE QString getDeviceDisplayName(const QString& val) const;
    // Whether the device of that resource name may be configured; true when there is no such device.
    Q_INVOKABLE bool deviceConfigurable(const QString& val) const;

Q_SIGNALS:
    void locationsChanged();

private Q_SLOTS:
    void onLocationsChanged();

private:
    DeviceFamilyModel* m_deviceFamilyModel = nullptr;
    DelayModel* m_delayModel = nullptr;
    ProfileDelayModel* m_profileDelayModel = nullptr;
    bool m_internalOff = false;
    bool m_externalOff = false;
    bool m_queueOff = false;
};

} // namespace ui
