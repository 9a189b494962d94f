#pragma once

#include "data/call/Phonecall.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <cstdint>

namespace service {
class HeadsetService;
}

namespace service::headset {

// The base of every headset and busy-light integration: its vendor (USB vendor id and name), the
// user's choice for it (Auto or Ignore), whether its support runs, the call state it is shown and
// the button presses it reports. Support runs from supportEnabled() to supportDisabled(); the
// integration never sets `enabled` itself. Held by the headset service's list through shared pointers.
class AbstractHeadset : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        EnabledState enabledState READ enabledState WRITE setEnabledState NOTIFY enabledStateChanged FINAL)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged FINAL)
    Q_PROPERTY(QString vendorName READ vendorName CONSTANT FINAL)
    Q_PROPERTY(QStringList alternativeVendorNames READ alternativeVendorNames CONSTANT FINAL)
    Q_PROPERTY(bool hasAttachedDevice READ hasAttachedDevice NOTIFY attachedDevicesChanged FINAL)

public:
    enum EnabledState {
        Auto = 0,
        Ignore = 1,
    };
    Q_ENUM(EnabledState)

    explicit AbstractHeadset(service::HeadsetService* headsets);
    ~AbstractHeadset() override;

    virtual uint16_t vendorId() const = 0;
    virtual QString vendorName() const = 0;
    virtual QStringList alternativeVendorNames() const = 0;
    virtual bool hasAttachedDevice() const = 0;
    // The configuration popup, relative to the views' root.
    virtual QString configurationPopup() const;
    // Whether the headset service offers the integration: enables it when a device of its vendor is
    // attached. One that talks to a vendor's application that cannot be found otherwise is offered
    // once the application has answered (offeredChanged() tells).
    virtual bool isOffered() const { return true; }

    bool enabled() const { return m_enabled; }
    EnabledState enabledState() const { return m_enabledState; }
    void setEnabledState(EnabledState state);

    // Starts the support unless it runs or the user ignores the vendor.
    void doEnable();
    // Removes the integration's toast and stops the support if it runs.
    void doDisable();

public Q_SLOTS:
    virtual void onPhonecallAdded(data::call::PhonecallPtr call) = 0;
    virtual void onPhonecallRinging(data::call::PhonecallPtr call) = 0;
    virtual void onPhonecallHold(data::call::PhonecallPtr call) = 0;
    virtual void onPhonecallBusy(data::call::PhonecallPtr call) = 0;
    virtual void onPhonecallFinished(qint64 phonecallId, bool outgoing) = 0;
    virtual void onPhonecallMuted(bool muteEnabled) = 0;

Q_SIGNALS:
    void enabledChanged();
    void doIgnore();
    void doConfigure();
    void enabledStateChanged();
    void enablingFailed(const QString& reason, const QString& explanation = QString());
    void supportEnabled();
    void disablingFailed(const QString& reason);
    void supportDisabled();
    void headsetAttached(const QString& headsetName);
    void headsetDetached(const QString& headsetName);
    void hookButtonPressed();
    void holdButtonPressed();
    void muteButtonPressed();
    void enablingInProgress();
    // hasAttachedDevice() may have changed (for the views).
    void attachedDevicesChanged();
    void offeredChanged();

protected:
    // Starts the vendor support: supportEnabled() when it runs (now or later), enablingFailed()
    // when it cannot.
    virtual void tryToEnable() = 0;
    // Stops it: supportDisabled(), or disablingFailed() when that fails.
    virtual void tryToDisable() = 0;

    service::HeadsetService* headsetService() const;

private:
    QPointer<service::HeadsetService> m_service;
    bool m_enabled = false;
    EnabledState m_enabledState = Auto;
};

} // namespace service::headset
