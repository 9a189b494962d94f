#pragma once

#include "service/headset/AbstractHeadset.h"

#include <QMap>
#include <QTimer>

#include <memory>

namespace data::call {
class PhonecallList;
}

namespace jabra {
class JabraSdk;
}

namespace service::headset {

// Jabra headsets through the vendor's library: the user's calls shown on every attached device
// as four indicators (ringer, off-hook, hold, mute), and the devices' off-hook, mute and flash
// buttons reported as button presses. The library calls back on threads of its own; each callback
// only queues its work to this object on the main thread, and none arrives after it is gone.
class JabraHeadset : public AbstractHeadset
{
    Q_OBJECT

public:
    static constexpr uint16_t VENDOR_ID = 2830;

    JabraHeadset(service::HeadsetService* headsets, data::call::PhonecallList* calls,
        std::unique_ptr<jabra::JabraSdk> sdk, const QByteArray& appId);
    ~JabraHeadset() override;

    uint16_t vendorId() const override { return VENDOR_ID; }
    QString vendorName() const override;
    QStringList alternativeVendorNames() const override;
    bool hasAttachedDevice() const override { return !m_devices.isEmpty(); }
    QString configurationPopup() const override;

    // The printable name of a button value ("OffHook(1)", "Unknown(40)").
    static QString textForButtonValue(unsigned button);

    // Writes the indicators that the calls ask for (run by the sync timer, 200 ms after the last
    // call signal).
    void syncState();
    void setSyncDelay(int ms) { m_syncTimer.setInterval(ms); }

public Q_SLOTS:
    void onPhonecallAdded(data::call::PhonecallPtr) override { m_syncTimer.start(); }
    void onPhonecallRinging(data::call::PhonecallPtr) override { m_syncTimer.start(); }
    void onPhonecallHold(data::call::PhonecallPtr) override { m_syncTimer.start(); }
    void onPhonecallBusy(data::call::PhonecallPtr) override { m_syncTimer.start(); }
    void onPhonecallFinished(qint64, bool) override { m_syncTimer.start(); }
    void onPhonecallMuted(bool) override { m_syncTimer.start(); }

protected:
    void tryToEnable() override;
    void tryToDisable() override;

private:
    struct Device
    {
        uint16_t deviceID = 0;
        bool isDongle = false;
        QString name;
        bool isOffhook = false;
        bool isRinging = false;
        bool isHold = false;
        bool isMute = false;
    };
    class Relay;

    void initLibJabra();
    void onDeviceAttached(uint16_t id, const QString& name, bool isDongle);
    void onDeviceRemoved(uint16_t id);
    void onButton(uint16_t id, unsigned button, bool value);
    void applyDongleRule();

    data::call::PhonecallList* m_calls;
    std::unique_ptr<jabra::JabraSdk> m_sdk;
    std::shared_ptr<Relay> m_relay;
    QByteArray m_appId;
    bool m_sdkInitialised = false;
    bool m_active = false;
    QString m_dongleName;
    QTimer m_syncTimer;
    QMap<uint16_t, Device> m_devices;
};

} // namespace service::headset
