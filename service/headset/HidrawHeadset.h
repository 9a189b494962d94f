#pragma once

#include "service/headset/AbstractHeadset.h"

namespace data::call {
class PhonecallList;
}

namespace service::headset {

class HidrawHeadsetDriver;

// A vendor's headsets over hidraw alone (HidrawHeadsetDriver), for a vendor whose library is not
// on this computer: the headset service makes it for Jabra where the Jabra library is not found, in the
// library integration's place (one integration per vendor). It is offered while a telephony node
// of the vendor is present, enabling opens the nodes (and fails, with the udev rule to check, when
// none opens), and its devices are the open nodes: a headset unplugged is reported detached, and
// the headset service disables the integration when none is left.
class HidrawHeadset : public AbstractHeadset
{
    Q_OBJECT

public:
    HidrawHeadset(service::HeadsetService* headsets, data::call::PhonecallList* calls, uint16_t vendorId,
        const QString& vendorName, const QStringList& alternativeVendorNames);
    ~HidrawHeadset() override;

    uint16_t vendorId() const override { return m_vendorId; }
    QString vendorName() const override { return m_vendorName; }
    QStringList alternativeVendorNames() const override { return m_alternativeNames; }
    bool hasAttachedDevice() const override;
    bool isOffered() const override;

    HidrawHeadsetDriver* driver() const { return m_driver; }

public Q_SLOTS:
    void onPhonecallAdded(data::call::PhonecallPtr) override;
    void onPhonecallRinging(data::call::PhonecallPtr) override;
    void onPhonecallHold(data::call::PhonecallPtr) override;
    void onPhonecallBusy(data::call::PhonecallPtr) override;
    void onPhonecallFinished(qint64, bool) override;
    void onPhonecallMuted(bool) override;

protected:
    void tryToEnable() override;
    void tryToDisable() override;

private:
    const uint16_t m_vendorId;
    const QString m_vendorName;
    const QStringList m_alternativeNames;
    HidrawHeadsetDriver* m_driver;
};

} // namespace service::headset
