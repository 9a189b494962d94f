/*
 * Keeps an integration's enabled flag and the user's choice, and guards the switching on and off.
 * doEnable() and doDisable() hand over to the subclass's tryToEnable() and tryToDisable(). The
 * flag changes only when supportEnabled() or supportDisabled() is emitted, which may be later than
 * the call.
 */
#include "service/headset/AbstractHeadset.h"

#include "service/headset/HeadsetService.h"

#include <QLoggingCategory>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcAbstractHeadset, "headset.AbstractHeadset")

namespace service::headset {

AbstractHeadset::AbstractHeadset(service::HeadsetService* headsets)
    : m_service(headsets)
{
    // The headset service's list owns the integration; the views only point at it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    // A repeated supportEnabled() ends at the check, so enabledChanged() reports real changes
    // only.
    connect(this, &AbstractHeadset::supportEnabled, this, [this] {
        if (m_enabled)
            return;
        m_enabled = true;
        Q_EMIT enabledChanged();
    });
    connect(this, &AbstractHeadset::supportDisabled, this, [this] {
        if (!m_enabled)
            return;
        m_enabled = false;
        Q_EMIT enabledChanged();
    });
    connect(this, &AbstractHeadset::headsetAttached, this, &AbstractHeadset::attachedDevicesChanged);
    connect(this, &AbstractHeadset::headsetDetached, this, &AbstractHeadset::attachedDevicesChanged);
}

AbstractHeadset::~AbstractHeadset() = default;

service::HeadsetService* AbstractHeadset::headsetService() const
{
    return m_service.data();
}

QString AbstractHeadset::configurationPopup() const
{
    return QStringLiteral("mainContent/headset/HeadsetPopup.qml");
}

// Records the choice and tells listeners; it does not itself start or stop the support.
void AbstractHeadset::setEnabledState(EnabledState state)
{
    if (state == m_enabledState)
        return;
    m_enabledState = state;
    Q_EMIT enabledStateChanged();
}

void AbstractHeadset::doEnable()
{
    if (m_enabled) {
        qCWarning(lcAbstractHeadset) << "Headset is already enabled";
        return;
    }
    // The flag stays false until supportEnabled(), so a second call before that reaches
    // tryToEnable() again.
    if (m_enabledState != Ignore) {
        Q_EMIT enablingInProgress();
        tryToEnable();
        return;
    }
    qCWarning(lcAbstractHeadset) << "Headset support is disabled, it's not possible to enable it";
    Q_EMIT enablingFailed(
        tr("%1 headset support is disabled, it's not possible to enable it").arg(vendorName()), QString());
}

void AbstractHeadset::doDisable()
{
    // The toast goes even if the support never ran. The QPointer is null once the service is
    // destroyed.
    if (m_service)
        m_service->removeHeadsetToast(this);
    if (m_enabled)
        tryToDisable();
    else
        qCDebug(lcAbstractHeadset) << "Headset is already disabled";
}

} // namespace service::headset
