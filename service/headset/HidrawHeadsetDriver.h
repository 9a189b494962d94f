#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <cstdint>

namespace data::call {
class PhonecallList;
}

namespace platform::hid {
class HidTelephonyDevice;
class HidrawMonitor;
} // namespace platform::hid

namespace service::headset {

class AbstractHeadset;

// The headsets of one USB vendor over hidraw, through the USB HID telephony controls that they
// implement, where no vendor library or application takes them: the integration of the vendor
// runs it instead of (Jabra) or in place of (Poly / Plantronics, EPOS / Sennheiser, while their
// application does not answer) its vendor path, so that the service's rules stay the same.
//
// It always follows the hidraw nodes (udev, or a stand-in tree) and knows which ones are a
// telephony collection of its vendor (isPresent(), read from sysfs without opening them). While
// started it opens them, each one that comes later too, and turns their requests into the
// integration's button signals: the hook switch is the hook button (the call-control service answers a
// ringing call and ends a connected one), phone mute the mute button (ignored without a call),
// flash the hold button, or the hook button while an incoming call rings beside a connected or
// held one (which the call-control service then answers, holding the other), and line busy rejects the
// ringing incoming call. After every call change (scheduleSync(), from the call slots) it writes
// the LEDs of each headset: ring while an incoming call rings, off hook while a call is connected
// or held or an outgoing one rings, hold while every call is held, mute while the calls are
// muted. A headset whose node ends (unplugged, mid-call too) is reported detached; the calls go
// on. stop() puts the LEDs out and closes the nodes. How the models differ (an absolute hook
// switch that follows the off-hook LED, latching mute, a report per control) is the telephony
// device's (platform/hid/HidTelephonyDevice.h). Everything runs on the main thread.
class HidrawHeadsetDriver : public QObject
{
    Q_OBJECT

public:
    HidrawHeadsetDriver(uint16_t vendorId, data::call::PhonecallList* calls, QObject* parent = nullptr);
    ~HidrawHeadsetDriver() override;

    uint16_t vendorId() const { return m_vendorId; }
    // A stand-in tree (<root>/sys, followed by its folder, and <root>/dev), or the system's nodes
    // through udev when empty; by default where QV_HIDRAW_ROOT points. Follows the nodes anew.
    void setRoot(const QString& root);
    QString root() const { return m_root; }

    // A telephony node of the vendor is there (not necessarily opened).
    bool isPresent() const { return !m_present.isEmpty(); }
    // Opens the nodes present now and those that come later; false with errorString() when none
    // of them opens.
    bool start();
    void stop();
    bool isRunning() const { return m_running; }
    QString errorString() const { return m_error; }
    // The failure toast's texts when start() fails.
    QString cannotOpenReason(const QString& vendorName) const;
    QString cannotOpenExplanation() const;

    // The open headsets, by their product names.
    bool hasDevice() const { return !m_devices.isEmpty(); }
    QStringList deviceNames() const;

    // The calls changed: the LEDs are written after the sync delay (0 ms: once the signals of
    // one change are through).
    void scheduleSync();
    void setSyncDelay(int ms) { m_sync.setInterval(ms); }

    // The integration's signals follow this driver's: its buttons, its devices, and its offer
    // when a node comes or goes.
    void forwardTo(AbstractHeadset* headset);

Q_SIGNALS:
    void presentChanged();
    void devicesChanged();
    void deviceAttached(const QString& name);
    void deviceDetached(const QString& name);
    void hookButtonPressed();
    void holdButtonPressed();
    void muteButtonPressed();

private:
    void follow();
    void onAdded(const QString& node);
    void onRemoved(const QString& node);
    bool open(const QString& node);
    void close(const QString& node);
    void syncState();
    void onFlash();
    void onLineBusy();

    const uint16_t m_vendorId;
    data::call::PhonecallList* m_calls;
    QString m_root;
    platform::hid::HidrawMonitor* m_monitor = nullptr;
    // The vendor's telephony nodes by node name, with their product names.
    QHash<QString, QString> m_present;
    QHash<QString, platform::hid::HidTelephonyDevice*> m_devices;
    bool m_running = false;
    QString m_error;
    QTimer m_sync;
};

} // namespace service::headset
