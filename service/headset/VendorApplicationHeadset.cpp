/*
 * Chooses between two ways to drive a vendor's headsets and routes everything after that by one
 * flag, m_overHidraw. tryToEnable() sets the flag when the hidraw driver takes over, and
 * tryToDisable() clears it; in between, call and mute changes go to that driver instead of the
 * subclass. Independently of this, USB and enabling changes start or stop the probe whose answers
 * decide which way the next enabling takes.
 */
#include "service/headset/VendorApplicationHeadset.h"

#include "service/headset/HidrawHeadsetDriver.h"
#include "service/usb/UsbMonitor.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcVendorApplicationHeadset, "headset.VendorApplicationHeadset")

namespace service::headset {

VendorApplicationHeadset::VendorApplicationHeadset(uint16_t vendorId, service::HeadsetService* headsets,
    QSharedPointer<service::SettingsStore> settings, QSharedPointer<service::UsbMonitor> usbMonitor,
    data::call::PhonecallList* calls)
    : AbstractHeadset(headsets)
    , m_vendorId(vendorId)
    , m_calls(calls)
    , m_settings(std::move(settings))
    , m_usbMonitor(std::move(usbMonitor))
    , m_probe(new platform::headset::ApplicationProbe(this))
    , m_hidraw(new HidrawHeadsetDriver(vendorId, calls, this))
#ifdef Q_OS_MACOS
    , m_applicationAnswers(true)
#else
    // Not known to be there until it answers.
    , m_applicationAnswers(false)
#endif
{
    m_hidraw->forwardTo(this);
    connect(m_probe, &platform::headset::ApplicationProbe::answersChanged, this,
        [this](bool answers) { probeAnswered(answers); });
    // The probe's condition reads both the enabled flag and the enabled state, so a change of
    // either has to evaluate it again.
    connect(this, &AbstractHeadset::enabledChanged, this, &VendorApplicationHeadset::updateApplicationProbe);
    connect(
        this, &AbstractHeadset::enabledStateChanged, this, &VendorApplicationHeadset::updateApplicationProbe);
    if (m_usbMonitor)
        connect(m_usbMonitor.data(), &service::UsbMonitor::devicesChanged, this,
            &VendorApplicationHeadset::onUsbDevicesChanged);
}

VendorApplicationHeadset::~VendorApplicationHeadset() = default;

bool VendorApplicationHeadset::hasAttachedDevice() const
{
    return m_overHidraw ? m_hidraw->hasDevice() : hasApplicationDevice();
}

bool VendorApplicationHeadset::isOffered() const
{
#ifdef Q_OS_MACOS
    return true;
#else
    return m_applicationAnswers || m_hidraw->isPresent();
#endif
}

bool VendorApplicationHeadset::hidrawHeadsetPresent() const
{
    return m_hidraw->isPresent();
}

bool VendorApplicationHeadset::vendorAttached() const
{
    // Without a USB monitor no vendor counts as attached, so the probe is never started.
    return m_usbMonitor && m_usbMonitor->attachedVendors().contains(m_vendorId);
}

void VendorApplicationHeadset::setApplicationAnswers(bool answers)
{
    if (answers == m_applicationAnswers)
        return;
    m_applicationAnswers = answers;
    Q_EMIT applicationAnswersChanged();
    // isOffered() reads the flag except on macOS, so its listeners have to ask again.
    Q_EMIT offeredChanged();
}

void VendorApplicationHeadset::updateApplicationProbe()
{
#ifndef Q_OS_MACOS
    const bool waiting = vendorAttached() && !enabled() && enabledState() == Auto;
    // A probe that already runs is left alone: further USB events while waiting must not reset an
    // answer it has found.
    if (waiting && !m_probe->isRunning()) {
        // Offered again only once the application answers anew.
        setApplicationAnswers(false);
        m_probe->start();
    } else if (!waiting) {
        m_probe->stop();
    }
#endif
}

void VendorApplicationHeadset::onUsbDevicesChanged()
{
    // The probe is brought up to date first, so it no longer runs for an absent device when the
    // subclass reacts.
    updateApplicationProbe();
    if (!vendorAttached())
        vendorDetached();
}

void VendorApplicationHeadset::tryToEnable()
{
    if (!m_applicationAnswers && m_hidraw->isPresent()) {
        qCDebug(lcVendorApplicationHeadset)
            << "the application of" << vendorName() << "does not answer: the headsets are driven over hidraw";
        // On failure m_overHidraw stays false, so a later tryToDisable() goes to the application's
        // side and does not stop a driver that never started.
        if (!m_hidraw->start()) {
            Q_EMIT enablingFailed(
                m_hidraw->cannotOpenReason(vendorName()), m_hidraw->cannotOpenExplanation());
            return;
        }
        // Set before the signals: a listener that calls hasAttachedDevice() must already get the
        // hidraw driver's answer.
        m_overHidraw = true;
        Q_EMIT supportEnabled();
        Q_EMIT attachedDevicesChanged();
        return;
    }
    enableThroughApplication();
}

void VendorApplicationHeadset::tryToDisable()
{
    if (m_overHidraw) {
        m_hidraw->stop();
        m_overHidraw = false;
        Q_EMIT supportDisabled();
        return;
    }
    disableThroughApplication();
}

void VendorApplicationHeadset::callsChanged()
{
    // The hidraw driver is only asked to schedule a sync, as it was given the call list on
    // construction; the subclass is told directly.
    if (m_overHidraw)
        m_hidraw->scheduleSync();
    else
        tellCalls();
}

void VendorApplicationHeadset::onPhonecallAdded(data::call::PhonecallPtr)
{
    callsChanged();
}

void VendorApplicationHeadset::onPhonecallRinging(data::call::PhonecallPtr)
{
    callsChanged();
}

void VendorApplicationHeadset::onPhonecallHold(data::call::PhonecallPtr)
{
    callsChanged();
}

void VendorApplicationHeadset::onPhonecallBusy(data::call::PhonecallPtr)
{
    callsChanged();
}

void VendorApplicationHeadset::onPhonecallFinished(qint64, bool)
{
    callsChanged();
}

void VendorApplicationHeadset::onPhonecallMuted(bool muteEnabled)
{
    if (m_overHidraw)
        m_hidraw->scheduleSync();
    else
        tellMute(muteEnabled);
}

} // namespace service::headset
