#include "data/profile/ChangeFollowMeAction.h"

#include "data/device/Device.h"
#include "data/device/DeviceList.h"
#include "data/roster/NameUtils.h"
#include "data/roster/SignedInUser.h"

namespace data::profile {

namespace {

// Stores a value and emits the property's own signal, then the saved-content signal.
template<typename T, typename Signal>
void assign(ChangeFollowMeAction* action, T& field, const T& value, Signal changed)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT(action->*changed)();
    Q_EMIT action->profileActionChanged();
}

} // namespace

ChangeFollowMeAction::ChangeFollowMeAction(data::SignedInUser* account)
    : AbstractProfileAction(account, ChangeFollowMe, tr("Change follow-me"),
        tr("Change the FollowMe settings for one or more of your devices. Also enable/disable ringing "
           "entirely"),
        QStringLiteral("phone"))
{ }

ChangeFollowMeAction::ChangeFollowMeAction(const ChangeFollowMeAction& source, data::SignedInUser* account)
    : AbstractProfileAction(source, account)
    , m_deviceFamily(source.m_deviceFamily)
    , m_enableInternal(source.m_enableInternal)
    , m_delayInternal(source.m_delayInternal)
    , m_enableExternal(source.m_enableExternal)
    , m_delayExternal(source.m_delayExternal)
    , m_enableQueue(source.m_enableQueue)
    , m_delayQueue(source.m_delayQueue)
    , m_deviceName(source.m_deviceName)
    , m_deviceDisplayName(source.m_deviceDisplayName)
{ }

ChangeFollowMeAction::~ChangeFollowMeAction() = default;

AbstractProfileAction* ChangeFollowMeAction::clone(data::SignedInUser* account)
{
    return new ChangeFollowMeAction(*this, account);
}

bool ChangeFollowMeAction::isValid() const
{
    // Only a listed device that may not be configured makes the action unusable.
    if (!account() || !account()->devices())
        return true;
    const data::DevicePtr device
        = account()->devices()->findByIdentifier(data::NameUtils::idFromName(m_deviceName));
    return !device || device->configurable();
}

QString ChangeFollowMeAction::devicePart() const
{
    if (!m_deviceName.isEmpty())
        return m_deviceDisplayName.toHtmlEscaped();
    switch (m_deviceFamily) {
    case 0:
    case 5:
        return tr("<b>all phones</b>");
    case 1:
        return tr("<b>mobile phones</b>");
    case 2:
        return tr("<b>softphones</b>");
    case 3:
        return tr("<b>deskphones</b>");
    case 4:
        return tr("<b>dect phones</b>");
    default:
        return QString();
    }
}

void ChangeFollowMeAction::generateDisplayName()
{
    const auto part = [](bool enabled, int delay, const QString& off, const QString& now,
                          const QString& unchanged, const QString& delayed) {
        if (!enabled)
            return off;
        if (delay == 0)
            return now;
        if (delay == -1)
            return unchanged;
        return delay > 0 ? delayed.arg(delay) : QString();
    };
    const QString internal = part(m_enableInternal, m_delayInternal, tr("<b>internal</b> calls <b>off</b>"),
        tr("<b>internal</b> calls <b>immediately</b>"), tr("<b>internal</b> calls, delay unchanged"),
        tr("<b>internal</b> calls <b>%1s</b> delayed"));
    const QString external = part(m_enableExternal, m_delayExternal, tr("<b>external</b> calls <b>off</b>"),
        tr("<b>external</b> calls <b>immediately</b>"), tr("<b>external</b> calls, delay unchanged"),
        tr("<b>external</b> calls <b>%1s</b> delayed"));
    const QString queue = part(m_enableQueue, m_delayQueue, tr("<b>queue</b> calls <b>off</b>"),
        tr("<b>queue</b> calls <b>immediately</b>"), tr("<b>queue</b> calls, delay unchanged"),
        tr("<b>queue</b> calls <b>%1s</b> delayed"));
    // One substitution, so that a device caption with "%" in it stays as it is.
    setDisplayName(
        tr("Ringing behavior for %1:<br>- %2<br>- %3<br>- %4").arg(devicePart(), internal, external, queue));
}

void ChangeFollowMeAction::setDeviceFamily(int deviceFamily)
{
    if (m_deviceFamily == deviceFamily)
        return;
    if (!m_deviceName.isEmpty())
        setDeviceName(QString());
    m_deviceFamily = deviceFamily;
    Q_EMIT deviceFamilyChanged();
    Q_EMIT profileActionChanged();
}

void ChangeFollowMeAction::setDeviceName(const QString& deviceName)
{
    if (m_deviceName == deviceName)
        return;
    setDeviceFamily(0);
    m_deviceName = deviceName;
    Q_EMIT deviceNameChanged();
    Q_EMIT isValidChanged();
}

void ChangeFollowMeAction::setDeviceDisplayName(const QString& deviceDisplayName)
{
    if (m_deviceDisplayName == deviceDisplayName)
        return;
    m_deviceDisplayName = deviceDisplayName;
    Q_EMIT deviceDisplayNameChanged();
}

void ChangeFollowMeAction::setEnableInternal(bool enable)
{
    assign(this, m_enableInternal, enable, &ChangeFollowMeAction::enableInternalChanged);
}

void ChangeFollowMeAction::setDelayInternal(int delay)
{
    assign(this, m_delayInternal, delay, &ChangeFollowMeAction::delayInternalChanged);
}

void ChangeFollowMeAction::setEnableExternal(bool enable)
{
    assign(this, m_enableExternal, enable, &ChangeFollowMeAction::enableExternalChanged);
}

void ChangeFollowMeAction::setDelayExternal(int delay)
{
    assign(this, m_delayExternal, delay, &ChangeFollowMeAction::delayExternalChanged);
}

void ChangeFollowMeAction::setEnableQueue(bool enable)
{
    assign(this, m_enableQueue, enable, &ChangeFollowMeAction::enableQueueChanged);
}

void ChangeFollowMeAction::setDelayQueue(int delay)
{
    assign(this, m_delayQueue, delay, &ChangeFollowMeAction::delayQueueChanged);
}

} // namespace data::profile
