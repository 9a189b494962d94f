#include "DeviceFixture.h"

#include "data/account/Account.h"
#include "data/device/DeviceList.h"
#include "data/device/LocationList.h"

DeviceFixture::Spec DeviceFixture::desk(int id, const QString& name)
{
    Spec spec;
    spec.id = id;
    spec.name = name;
    spec.type = QStringLiteral("Desk phone");
    return spec;
}

DeviceFixture::Spec DeviceFixture::softphone(
    int id, const QString& name, const QString& peerUser, const QString& peerPassword)
{
    Spec spec;
    spec.id = id;
    spec.name = name;
    spec.type = QString::fromLatin1(data::Device::IntegratedSoftphoneType);
    spec.peerUser = peerUser;
    spec.peerPassword = peerPassword;
    return spec;
}

qv::cmd::location::DeviceEntry DeviceFixture::entry(const Spec& spec)
{
    qv::cmd::phone::Phonedevice device;
    device.setId(spec.id);
    device.setName(spec.name);
    device.setType(spec.type);
    device.setCaption(spec.caption);
    device.setCapabilities(spec.capabilities);
    device.setPeeruser(spec.peerUser);
    device.setPeerpass(spec.peerPassword);
    device.setPaired(spec.paired);
    device.setGsmOnly(spec.gsmOnly);
    qv::cmd::location::DeviceEntry entry;
    entry.setConfigurable(true);
    entry.setPhonedevice(device);
    return entry;
}

qv::cmd::location::Location DeviceFixture::location(
    const QString& displayName, bool isStatic, const QList<Spec>& devices, int id)
{
    qv::cmd::location::Location location;
    location.setDisplayName(displayName);
    location.setName(QStringLiteral("locations/location-%1").arg(id));
    location.setIsstatic(isStatic);
    for (const Spec& spec : devices)
        location.items.append(entry(spec));
    return location;
}

qv::cmd::location::LocationList DeviceFixture::officeList(const QList<Spec>& devices)
{
    qv::cmd::location::LocationList list;
    list.items.append(location(QStringLiteral("Office"), true, devices));
    return list;
}

data::DevicePtr DeviceFixture::device(const Spec& spec)
{
    return data::DevicePtr::create(entry(spec));
}

void DeviceFixture::setDevices(data::Account* account, const QList<Spec>& devices)
{
    account->locations()->onCurrentLocationReceived(officeList(devices));
}

void DeviceFixture::clearDevices(data::Account* account)
{
    account->locations()->onCurrentLocationReceived(qv::cmd::location::LocationList());
    account->devices()->selectDevice(QString());
}
