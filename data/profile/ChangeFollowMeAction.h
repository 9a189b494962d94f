#pragma once

#include "data/profile/AbstractProfileAction.h"

namespace data::profile {

// Changes the follow-me ringing of one device or of a family of devices: whether and after how
// many seconds they ring for internal, external and team calls (-1: the delay stays as it is).
// One action addresses a device or a family, never both.
class ChangeFollowMeAction : public data::profile::AbstractProfileAction
{
    Q_OBJECT
    Q_PROPERTY(int deviceFamily READ deviceFamily WRITE setDeviceFamily NOTIFY deviceFamilyChanged FINAL)
    Q_PROPERTY(
        bool enableInternal READ enableInternal WRITE setEnableInternal NOTIFY enableInternalChanged FINAL)
    Q_PROPERTY(int delayInternal READ delayInternal WRITE setDelayInternal NOTIFY delayInternalChanged FINAL)
    Q_PROPERTY(
        bool enableExternal READ enableExternal WRITE setEnableExternal NOTIFY enableExternalChanged FINAL)
    Q_PROPERTY(int delayExternal READ delayExternal WRITE setDelayExternal NOTIFY delayExternalChanged FINAL)
    Q_PROPERTY(bool enableQueue READ enableQueue WRITE setEnableQueue NOTIFY enableQueueChanged FINAL)
    Q_PROPERTY(int delayQueue READ delayQueue WRITE setDelayQueue NOTIFY delayQueueChanged FINAL)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged FINAL)
    Q_PROPERTY(QString deviceDisplayName READ deviceDisplayName WRITE setDeviceDisplayName NOTIFY
            deviceDisplayNameChanged FINAL)

public:
    explicit ChangeFollowMeAction(data::SignedInUser* account);
    ChangeFollowMeAction(const ChangeFollowMeAction& source, data::SignedInUser* account);
    ~ChangeFollowMeAction() override;

    AbstractProfileAction* clone(data::SignedInUser* account) override;
    void generateDisplayName() override;
    bool isValid() const override;

    int deviceFamily() const { return m_deviceFamily; }
    void setDeviceFamily(int deviceFamily);
    bool enableInternal() const { return m_enableInternal; }
    void setEnableInternal(bool enable);
    int delayInternal() const { return m_delayInternal; }
    void setDelayInternal(int delay);
    bool enableExternal() const { return m_enableExternal; }
    void setEnableExternal(bool enable);
    int delayExternal() const { return m_delayExternal; }
    void setDelayExternal(int delay);
    bool enableQueue() const { return m_enableQueue; }
    void setEnableQueue(bool enable);
    int delayQueue() const { return m_delayQueue; }
    void setDelayQueue(int delay);
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString& deviceName);
    QString deviceDisplayName() const { return m_deviceDisplayName; }
    void setDeviceDisplayName(const QString& deviceDisplayName);

Q_SIGNALS:
    void deviceFamilyChanged();
    void enableInternalChanged();
    void delayInternalChanged();
    void enableExternalChanged();
    void delayExternalChanged();
    void enableQueueChanged();
    void delayQueueChanged();
    void deviceNameChanged();
    void deviceDisplayNameChanged();

private:
    QString devicePart() const;

    int m_deviceFamily = 0;
    bool m_enableInternal = true;
    int m_delayInternal = 0;
    bool m_enableExternal = true;
    int m_delayExternal = 0;
    bool m_enableQueue = true;
    int m_delayQueue = 0;
    QString m_deviceName;
    QString m_deviceDisplayName;
};

} // namespace data::profile
