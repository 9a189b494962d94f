#pragma once

#include "cmd/location/LocationList.h"
#include "data/device/Device.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace data {
class Account;
}

// The user's telephony devices as the server sends them: location records with device entries, and
// an account's devices set through its location list, the path the running client takes.
class DeviceFixture
{
public:
    struct Spec
    {
        int id = 0;
        QString name;
        QString type;
        // What the user calls the device; empty: its name.
        QString caption;
        QStringList capabilities { QStringLiteral("dial") };
        // The SIP credentials; a softphone device carries both.
        QString peerUser;
        QString peerPassword;
        bool paired = false;
        bool gsmOnly = false;
    };

    // A desk phone that can dial.
    static Spec desk(int id, const QString& name);
    // The integrated softphone with its SIP credentials.
    static Spec softphone(int id, const QString& name, const QString& peerUser, const QString& peerPassword);

    static qv::cmd::location::DeviceEntry entry(const Spec& spec);
    static qv::cmd::location::Location location(
        const QString& displayName, bool isStatic, const QList<Spec>& devices, int id = 1);
    // A list with the user's static location "Office" holding the devices.
    static qv::cmd::location::LocationList officeList(const QList<Spec>& devices);
    // A device on its own, outside any list.
    static data::DevicePtr device(const Spec& spec);

    // The account's current locations become the static location "Office" with these devices.
    static void setDevices(data::Account* account, const QList<Spec>& devices);
    // The account has no devices and none selected.
    static void clearDevices(data::Account* account);
};
