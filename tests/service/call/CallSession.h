#pragma once

// The user of the call tests as the simulator's session describes them, and the way a test
// fixture's client comes online with it.
#include "../connection/ConnectionFixture.h"
#include "areas/CallArea.h"
#include "data/device/Device.h"
#include "data/device/DeviceList.h"

namespace calltest {

inline const QString desk = QStringLiteral("desk");
inline const QString softphone = QStringLiteral("softphone");

// "alice" (extension 101, call waiting on) with a desk phone (device 11) and, when asked, the
// integrated softphone (device 12), both able to dial, answer, hold, transfer, conference and
// send DTMF.
inline qv::proto::api::CreateSessionResponse session(const QString& userName, bool withSoftphone)
{
    qv::proto::api::CreateSessionResponse response;
    qv::proto::legacy::UserInfo* user = response.mutable_user_info();
    user->set_name(userName.toStdString());
    user->mutable_identity()->set_extension("101");
    user->mutable_identity()->set_callwaiting(true);
    qv::proto::legacy::Location* location = user->mutable_locationlist()->add_locations();
    location->set_id(1);
    location->set_name("office");
    location->set_isstatic(true);
    const auto addDevice = [location](int id, const QString& name, const QString& type) {
        qv::proto::legacy::Phonedevice* device = location->add_deviceentries()->mutable_phonedevice();
        device->set_id(id);
        device->set_name(name.toStdString());
        device->set_type(type.toStdString());
        for (const char* capability : { "dial", "offhook", "hold", "transfer", "conference", "dtmf" })
            device->add_capabilities(capability);
    };
    addDevice(11, desk, QStringLiteral("Yealink T54W"));
    if (withSoftphone)
        addDevice(12, softphone, QString::fromLatin1(data::Device::IntegratedSoftphoneType));
    return response;
}

// Serves the session, starts the client and brings it online with the desk phone selected; the
// simulator's connection, or -1 when the client did not come online.
inline int comeOnline(ConnectionFixture& f, const qv::proto::api::CreateSessionResponse& response)
{
    f.sim->setSessionResponse(response);
    QHash<QString, QString> deviceIds { { QStringLiteral("11"), desk } };
    if (response.user_info().locationlist().locations(0).deviceentries_size() > 1)
        deviceIds.insert(QStringLiteral("12"), softphone);
    f.sim->area<pbxsim::CallArea>()->setDeviceIds(deviceIds);
    f.start();
    if (!QTest::qWaitFor([&f] { return f.account()->storeState() == data::Account::StoreReady; }, 5000))
        return -1;
    const auto settled = [&f] {
        return f.state() == QLatin1String("FailurePermanent") || f.state() == QLatin1String("Initial")
            || f.state() == QLatin1String("FastForward");
    };
    if (!QTest::qWaitFor(settled, 5000))
        return -1;
    if (f.state() != QLatin1String("FastForward")) {
        f.setLoginDetails();
        emit f.machine->enterConnectingState();
    }
    if (!QTest::qWaitFor([&f] { return f.state() == QLatin1String("FastForward"); }, 20000))
        return -1;
    // The user's devices arrive with the session; the user places calls from the desk phone (the
    // running client's locations controller or the user chooses it).
    if (!QTest::qWaitFor([&f] { return !f.account()->devices()->at(desk).isNull(); }, 5000))
        return -1;
    f.account()->devices()->selectDevice(desk);
    return f.sim->connections().value(0, -1);
}

} // namespace calltest
