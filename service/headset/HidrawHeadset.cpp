/*
 * Adapts one HidrawHeadsetDriver to the integration interface: enabling starts the driver,
 * disabling stops it, and its signals are forwarded as the integration's own. The call handlers
 * ignore their arguments and only ask for a sync, since the driver reads the whole call list
 * itself.
 */
#include "service/headset/HidrawHeadset.h"

#include "service/headset/HidrawHeadsetDriver.h"

namespace service::headset {

HidrawHeadset::HidrawHeadset(service::HeadsetService* headsets, data::call::PhonecallList* calls,
    uint16_t vendorId, const QString& vendorName, const QStringList& alternativeVendorNames)
    : AbstractHeadset(headsets)
    , m_vendorId(vendorId)
    , m_vendorName(vendorName)
    , m_alternativeNames(alternativeVendorNames)
    , m_driver(new HidrawHeadsetDriver(vendorId, calls, this))
{
    m_driver->forwardTo(this);
}

HidrawHeadset::~HidrawHeadset() = default;

bool HidrawHeadset::hasAttachedDevice() const
{
    return m_driver->hasDevice();
}

bool HidrawHeadset::isOffered() const
{
    return m_driver->isPresent();
}

void HidrawHeadset::tryToEnable()
{
    // One opened node is enough for success. The explanation used on failure contains the error
    // that start() has just recorded, so it has to be asked for afterwards.
    if (m_driver->start()) {
        Q_EMIT supportEnabled();
        return;
    }
    Q_EMIT enablingFailed(m_driver->cannotOpenReason(m_vendorName), m_driver->cannotOpenExplanation());
}

void HidrawHeadset::tryToDisable()
{
    m_driver->stop();
    Q_EMIT supportDisabled();
}

void HidrawHeadset::onPhonecallAdded(data::call::PhonecallPtr)
{
    m_driver->scheduleSync();
}

void HidrawHeadset::onPhonecallRinging(data::call::PhonecallPtr)
{
    m_driver->scheduleSync();
}

void HidrawHeadset::onPhonecallHold(data::call::PhonecallPtr)
{
    m_driver->scheduleSync();
}

void HidrawHeadset::onPhonecallBusy(data::call::PhonecallPtr)
{
    m_driver->scheduleSync();
}

void HidrawHeadset::onPhonecallFinished(qint64, bool)
{
    m_driver->scheduleSync();
}

void HidrawHeadset::onPhonecallMuted(bool)
{
    // Several requests in a row end in one sync, and a stopped driver ignores them.
    m_driver->scheduleSync();
}

} // namespace service::headset
