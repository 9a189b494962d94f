// The pairing controller against the simulator on 127.0.0.213: the QR code of a pairing request,
// the outcome decided by the first change of the device list after it, the PBX's refusals, and
// unpairing, each checked in what the simulator received.
#include "areas/LocationArea.h"
#include "areas/MobileArea.h"
#include "areas/SessionArea.h"
#include "cmd/mobile/StartPairingResponse.h"
#include "data/device/DeviceList.h"
#include "service/location/LocationsService.h"
#include "support/ServiceStack.h"
#include "ui/device/PairDeviceController.h"
#include "ui/main/MainFormController.h"
#include "util/ui/Callback.h"

#include <QRegularExpression>
#include <QSignalSpy>

using pbxsim::MobileArea;
using qv::proto::message::ClientMessage;
using ui::PairDeviceController;

namespace {

constexpr int hostNumber = 213;
const QString kAccount = QStringLiteral("users/user-1");
const QString kMobile = QStringLiteral("mobile");
constexpr int kMobileId = 13;

qv::proto::api::CreateSessionResponse sessionResponse()
{
    qv::proto::api::CreateSessionResponse response;
    qv::proto::legacy::UserInfo* user = response.mutable_user_info();
    user->set_name("alice");
    user->mutable_identity()->set_userid(1);
    qv::proto::legacy::Location* location = user->mutable_locationlist()->add_locations();
    location->set_id(1);
    location->set_name("Office");
    location->set_isstatic(true);
    const auto add = [location](int id, const char* name, const char* type) {
        qv::proto::legacy::Phonedevice* device = location->add_deviceentries()->mutable_phonedevice();
        device->set_id(id);
        device->set_name(name);
        device->set_caption(name);
        device->set_type(type);
        device->add_capabilities("dial");
    };
    add(11, "desk", "Yealink T54W");
    add(kMobileId, "mobile", "Integrated External Phone");
    return response;
}

// What a view heard, in order, together with the controller's signals; its connections end with it.
struct Heard
{
    Heard(PairDeviceController* controller, util::ui::Callback* callback)
    {
        QObject::connect(
            controller, &PairDeviceController::qrCodeChanged, &context, [this] { log << "qrCode"; });
        QObject::connect(
            controller, &PairDeviceController::lifeTimeChanged, &context, [this] { log << "lifeTime"; });
        QObject::connect(callback, &util::ui::Callback::success, &context, [this] { log << "success"; });
        QObject::connect(callback, &util::ui::Callback::failure, &context,
            [this](const QString& reason) { log << "failure " + reason; });
    }
    bool ended() const
    {
        return !log.isEmpty() && (log.last() == "success" || log.last().startsWith("failure"));
    }
    QObject context;
    QStringList log;
};

} // namespace

class TestPairDeviceController : public QObject
{
    Q_OBJECT

    std::unique_ptr<ServiceStack> f;
    PairDeviceController* controller = nullptr;
    ui::MainFormController* mainForm = nullptr;
    bool signedIn = false;
    bool deskFlag = false;

    MobileArea* area() const { return f->sim->area<MobileArea>(); }
    data::DeviceList* devices() const { return f->account()->devices(); }
    data::DevicePtr mobile() const { return devices()->at(kMobile); }

    QStringList requests(ClientMessage::MsgCase kind) const
    {
        QStringList result;
        for (const MobileArea::Request& request : area()->requests(kind))
            result << request.device;
        return result;
    }

    // Runs one pairing request to its end; the log of what the view heard.
    QStringList pair(const QString& device)
    {
        util::ui::Callback callback;
        Heard heard(controller, &callback);
        controller->startPairing(device, &callback);
        if (!QTest::qWaitFor([&] { return heard.ended(); }, 10000))
            heard.log << "no outcome";
        return heard.log;
    }

    // Sets the device's pairing at the PBX and waits until the device list shows it.
    void setPaired(bool paired)
    {
        if (mobile()->paired() == paired)
            return;
        QSignalSpy changed(devices(), &data::DeviceList::listChanged);
        area()->setPaired(kMobile, paired);
        QVERIFY(changed.wait(10000));
        QCOMPARE(mobile()->paired(), paired);
    }

    // The PBX changes another device (the desk phone); returns once the list has changed.
    void changeOtherDevice()
    {
        QSignalSpy changed(devices(), &data::DeviceList::listChanged);
        deskFlag = !deskFlag;
        f->sim->area<pbxsim::SessionArea>()->setDevicePaired(QStringLiteral("desk"), deskFlag);
        f->sim->area<pbxsim::LocationArea>()->pushCurrent();
        QVERIFY(changed.wait(10000));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The locations service takes the PBX's locations, and with them the devices.
        f = std::make_unique<ServiceStack>(
            hostNumber, ServiceStack::Services { { new service::LocationsService, 100 } });
        service::ConnectionTimings timings = steadyTimings();
        timings.dispatcherBudget = 200;
        f->connection->setTimings(timings);
        controller = new PairDeviceController(&f->registry);
        controller->setRegistry(&f->registry);
        QVERIFY(f->startSimulator());
        f->sim->setSessionResponse(sessionResponse());
        QVERIFY(f->startSignedOut(kAccount, [this] {
            mainForm = new ui::MainFormController;
            f->registry.add(mainForm);
            controller->initController();
        }));
    }

    void cleanupTestCase() { f.reset(); }

    void init()
    {
        if (QLatin1String(QTest::currentTestFunction()) != QLatin1String("offlineRequestFailsAtOnce")
            && !signedIn) {
            QVERIFY(f->signIn());
            signedIn = true;
        }
        area()->clearRecord();
        area()->setQrCode(QString());
        area()->setLifetime(MobileArea::defaultLifetime);
        devices()->setCurrentPairedDeviceId(0);
    }

    // Before any reply the code is empty and valid for 300 seconds; offline, a request fails at once
    // with "You're offline" and changes nothing.
    void offlineRequestFailsAtOnce()
    {
        QCOMPARE(controller->lifeTime(), 300);
        QVERIFY(controller->qrCode().isEmpty());
        util::ui::Callback callback;
        Heard heard(controller, &callback);
        controller->startPairing(kMobile, &callback);
        QVERIFY(QTest::qWaitFor([&] { return heard.ended(); }, 1000));
        QCOMPARE(heard.log, QStringList { "failure You're offline" });
        QVERIFY(controller->qrCode().isEmpty());
        QCOMPARE(controller->lifeTime(), 300);
    }

    // The reply's code and lifetime are taken before the view hears of the success; the code
    // reaches the view as a picture made here; the next change of the list that shows the device
    // paired ends the pairing.
    void pairingShowsCodeThenOutcome()
    {
        setPaired(false);
        area()->setQrCode(QStringLiteral("https://pbx213.quvera.test/pair?token=abc"));
        area()->setLifetime(240);
        QSignalSpy done(controller, &PairDeviceController::pairingDone);
        QCOMPARE(pair(kMobile), (QStringList { "qrCode", "lifeTime", "success" }));
        QCOMPARE(requests(ClientMessage::kStartPairing), QStringList { kMobile });
        QCOMPARE(controller->qrCode(), QStringLiteral("https://pbx213.quvera.test/pair?token=abc"));
        QCOMPARE(controller->lifeTime(), 240);
        QVERIFY(controller->qrImage().startsWith(QStringLiteral("data:image/png;base64,")));
        QCOMPARE(controller->pendingDevice(), kMobile);

        setPaired(true);
        QCOMPARE(done.count(), 1);
        QVERIFY(controller->pendingDevice().isEmpty());
    }

    // A reply like the one before still announces both values.
    void sameReplyStillAnnounces()
    {
        area()->setQrCode(QStringLiteral("same code"));
        QCOMPARE(pair(kMobile), (QStringList { "qrCode", "lifeTime", "success" }));
        QCOMPARE(pair(kMobile), (QStringList { "qrCode", "lifeTime", "success" }));
        changeOtherDevice();
    }

    // Two requests before the list changes: one outcome, and the next change decides nothing.
    void twoRequestsOneOutcome()
    {
        setPaired(false);
        // A second run of the check within the same change would look for a device again.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Could not find the to-be-paired device")));
        QCOMPARE(pair(kMobile).last(), QStringLiteral("success"));
        QCOMPARE(pair(kMobile).last(), QStringLiteral("success"));
        QSignalSpy done(controller, &PairDeviceController::pairingDone);
        setPaired(true);
        QCOMPARE(done.count(), 1);
        setPaired(false);
        setPaired(true);
        QCOMPARE(done.count(), 1);
    }

    // A change of the list that does not show the device paired ends the wait: a pairing after it
    // is seen only after a new request.
    void changeWithoutPairingEndsTheWait()
    {
        setPaired(false);
        QCOMPARE(pair(kMobile).last(), QStringLiteral("success"));
        QSignalSpy done(controller, &PairDeviceController::pairingDone);
        QTest::ignoreMessage(QtWarningMsg, "Pairing failed for device: mobile");
        changeOtherDevice();
        QVERIFY(controller->pendingDevice().isEmpty());
        setPaired(true);
        QCOMPARE(done.count(), 0);
        setPaired(false);
    }

    // The PBX's refusal reaches the view with its text and leaves the code as it was; a device that
    // is not in the list stays awaited.
    void refusalKeepsTheCode_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("heard");
        QTest::newRow("refused") << kMobile << "Pairing is switched off"
                                 << "failure Pairing is switched off";
        QTest::newRow("unknown device") << "tablet"
                                        << ""
                                        << "failure unknown device";
    }

    void refusalKeepsTheCode()
    {
        QFETCH(QString, device);
        QFETCH(QString, failure);
        QFETCH(QString, heard);
        area()->setQrCode(QStringLiteral("kept code"));
        QCOMPARE(pair(kMobile).last(), QStringLiteral("success"));
        changeOtherDevice();
        area()->setQrCode(QStringLiteral("new code"));
        if (!failure.isEmpty())
            area()->failNextPairing(failure);
        QCOMPARE(pair(device), QStringList { heard });
        QCOMPARE(controller->qrCode(), QStringLiteral("kept code"));
        if (failure.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, "Could not find the to-be-paired device: tablet");
            changeOtherDevice();
            QCOMPARE(controller->pendingDevice(), QStringLiteral("tablet"));
        } else {
            QTest::ignoreMessage(QtWarningMsg, "Pairing failed for device: mobile");
            changeOtherDevice();
        }
    }

    // Unpairing: the PBX gets the device's name and reports it unpaired; the window's drawers close
    // only while this installation has a paired device.
    void unpair_data()
    {
        QTest::addColumn<int>("currentPairedId");
        QTest::newRow("this installation's device") << kMobileId;
        QTest::newRow("no device of this installation") << 0;
    }

    void unpair()
    {
        QFETCH(int, currentPairedId);
        setPaired(true);
        devices()->setCurrentPairedDeviceId(currentPairedId);
        QSignalSpy changed(devices(), &data::DeviceList::listChanged);
        controller->unpairDevice(kMobile);
        QVERIFY(changed.wait(10000));
        QCOMPARE(requests(ClientMessage::kUnpair), QStringList { kMobile });
        QVERIFY(!mobile()->paired());
    }

    // Unpairing this installation's device: nothing without one; with one, its name goes out.
    void unpairCurrentPairedDevice()
    {
        setPaired(true);
        controller->unpairCurrentPairedDevice();
        // The marker: a request made after it arrives alone.
        controller->unpairDevice(QStringLiteral("desk"));
        deskFlag = false;
        QVERIFY(
            QTest::qWaitFor([this] { return !area()->requests(ClientMessage::kUnpair).isEmpty(); }, 10000));
        QCOMPARE(requests(ClientMessage::kUnpair), QStringList { QStringLiteral("desk") });

        setPaired(true);
        area()->clearRecord();
        devices()->setCurrentPairedDeviceId(kMobileId);
        QSignalSpy changed(devices(), &data::DeviceList::listChanged);
        controller->unpairCurrentPairedDevice();
        QVERIFY(changed.wait(10000));
        QCOMPARE(requests(ClientMessage::kUnpair), QStringList { kMobile });
    }

    // A refused unpairing is logged; the device stays paired.
    void refusedUnpairIsLogged()
    {
        QTest::ignoreMessage(QtCriticalMsg, "Failed to unpair device. Code: 0 Reason: unknown device");
        controller->unpairDevice(QStringLiteral("tablet"));
        QVERIFY(
            QTest::qWaitFor([this] { return !area()->requests(ClientMessage::kUnpair).isEmpty(); }, 10000));
        // The marker: the answer to a later request on the same connection.
        QCOMPARE(pair(kMobile).last(), QStringLiteral("success"));
        changeOtherDevice();
    }
};

QTEST_GUILESS_MAIN(TestPairDeviceController)
#include "tst_pairdevicecontroller.moc"
