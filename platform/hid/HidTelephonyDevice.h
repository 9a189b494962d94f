#pragma once

#include "platform/hid/HidrawDevice.h"

#include <QHash>
#include <QObject>
#include <QTimer>

namespace platform::hid {

// A headset's telephony controls over its hidraw node: the user's presses on the hook switch,
// mute, flash, line-busy and programmable buttons as requests, and the host's call state on its
// off-hook, ring, mute and hold LEDs. What the descriptor declares decides how a report reads;
// the models differ in three ways:
//
// - Hook switch, absolute or relative. An absolute hook switch reports the hook state the headset
//   holds, and the headset takes that state from the host's off-hook LED: the host mirrors the
//   call with the LED, and the headset's hook state follows it (after the host's LED goes on, a
//   press reports "on hook"). A reported state that differs from the host's is the user's request
//   for it; one that equals it (a headset that echoes the LED) is no press. A relative hook switch
//   reports a press (a 1, a 0 on release), which asks for the state other than the host's.
// - Phone mute, latch or toggle, likewise: an absolute mute reports the muted state that the
//   headset latched, taken from the host's mute LED; a relative one reports a press that asks to
//   toggle the host's state.
// - A report per control against the whole state in every report. A device that numbers a report
//   for each control sends only the control that changed, and a relative control's 1 in a report
//   of its own is a press even without a 0 in between; a device that sends all controls in every
//   report repeats a held control's value beside the one that changed, which is no second press.
//   Momentary controls (flash, line busy, the programmable buttons) are pressed when they go from
//   0 to 1, or, where they are relative, when they report 1 in a report in which nothing else
//   changed.
//
// After every call change the host writes all its LEDs (setIndicators()), every report that holds
// one, whatever changed, so that a headset that changed its own state is back in step; a request
// that the host leaves unanswered (a press without a call) has the LEDs written again after the
// resync delay, which takes an absolute hook switch or mute back to the host's state. The device
// must be read (readSysfs()) and open; this object takes it over.
class HidTelephonyDevice : public QObject
{
    Q_OBJECT

public:
    struct Indicators
    {
        bool offHook = false;
        bool ring = false;
        bool mute = false;
        bool hold = false;
        bool operator==(const Indicators&) const = default;
    };

    explicit HidTelephonyDevice(HidrawDevice* device, QObject* parent = nullptr);

    HidrawDevice* device() const { return m_device; }
    // Whether the descriptor declares the input control or the LED (HidUsage.h).
    bool hasControl(uint32_t usage) const;
    bool hasIndicator(uint32_t usage) const;
    // An absolute hook switch, which the host mirrors; a latching mute.
    bool mirrorsHookSwitch() const { return m_hookAbsolute; }
    bool latchesMute() const { return m_muteAbsolute; }

    Indicators indicators() const { return m_indicators; }
    // Writes the LEDs' reports; false when a write failed.
    bool setIndicators(const Indicators& indicators);
    // The wait before an unanswered request has the LEDs written again (1000 ms).
    void setResyncDelay(int ms) { m_resync.setInterval(ms); }

Q_SIGNALS:
    // The user asks for the hook state (true: off hook, take or make the call).
    void hookRequested(bool offHook);
    void muteRequested(bool muted);
    void flashPressed();
    void lineBusyPressed();
    // A programmable button, 1 or 2.
    void buttonPressed(int number);
    // The node ended: the headset is gone.
    void removed();

private:
    void onInputReport(uint8_t reportId, const QByteArray& data);
    bool writeIndicators();
    void requested();

    HidrawDevice* m_device;
    Indicators m_indicators;
    // The hook and mute state the headset is taken to hold (absolute controls).
    bool m_hookState = false;
    bool m_muteState = false;
    bool m_hookAbsolute = false;
    bool m_muteAbsolute = false;
    // The last value of each input field, by its index in the descriptor's fields.
    QHash<int, int32_t> m_last;
    QTimer m_resync;
};

} // namespace platform::hid
