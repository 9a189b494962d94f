// The locations service against the simulator's locations: the list of all locations, the change
// into a dynamic location and the logout from it, the server's pushed locations held back while a
// call runs on the softphone, and requests made while the connection is away.
#include "../call/CallSession.h"
#include "areas/LocationArea.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/device/LocationList.h"
#include "service/location/LocationsService.h"
#include "ui/request/UIRequestController.h"

#include <QSignalSpy>

using ClientMessage = qv::proto::message::ClientMessage;
using pbxsim::LocationArea;

namespace {

constexpr int hostNumber = 247;
const QString meetingRoom = QStringLiteral("Meeting room");
const QString reception = QStringLiteral("Reception desk");

qv::proto::legacy::Location dynamicLocation(int id, const char* name, int deviceId, const char* deviceName)
{
    qv::proto::legacy::Location location;
    location.set_id(id);
    location.set_name(name);
    location.set_isstatic(false);
    qv::proto::legacy::Phonedevice* device = location.add_deviceentries()->mutable_phonedevice();
    device->set_id(deviceId);
    device->set_name(deviceName);
    device->set_type("Yealink T46U");
    device->add_capabilities("dial");
    return location;
}

} // namespace

class TestLocationsService : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    service::LocationsService* m_service = nullptr;
    ui::UIRequestController* m_requests = nullptr;
    LocationArea* m_area = nullptr;
    data::LocationList* m_locations = nullptr;
    data::call::PhonecallList* m_calls = nullptr;
    qint64 m_lastCallId = 0;

    QString dynamicName() const
    {
        return m_locations->hasDynamicLocation() ? m_locations->dynamicLocation()->displayName() : QString();
    }

    QList<LocationArea::Request> sent(ClientMessage::MsgCase kind) const { return m_area->requests(kind); }

    // A busy call on the user's device of that name, in the account's call list.
    data::call::PhonecallPtr callOn(const QString& device)
    {
        auto call = data::call::PhonecallPtr::create();
        call->initializeId(++m_lastCallId);
        call->setState(data::call::Phonecall::Busy);
        call->setPreferredDevice(f->account()->devices()->at(device));
        m_calls->addNewCall(call);
        return call;
    }

    // Brings the client back to the static location alone.
    void leaveDynamicLocation()
    {
        if (dynamicName().isEmpty())
            return;
        m_service->logoutFromLocation();
        QTRY_VERIFY(dynamicName().isEmpty());
    }

    // Any answer or push while no blocking request is pending has the views unlocked 10 ms later,
    // and that unlock also frees a blocking request sent in the meantime. Before the unlocks are
    // counted, the one the traffic so far may have scheduled goes off: one more answer restarts its
    // timer, and the single unlock that follows is the marker that none is left.
    bool settleViews()
    {
        if (!m_requests->pendingRequests().isEmpty())
            return false;
        QSignalSpy unlocked(m_requests, &ui::UIRequestController::unlockUi);
        Q_EMIT f->connection->receivedResponse(QStringLiteral("0"));
        return QTest::qWaitFor([&unlocked] { return !unlocked.isEmpty(); }, 5000) && unlocked.count() == 1;
    }

    // Cuts the connection and keeps the client from coming back until comeBack().
    bool goAway()
    {
        f->sim->refuseNextUpgrades(1000);
        f->sim->closeConnections();
        return QTest::qWaitFor(
            [this] {
                const int state = f->connectionState();
                return state != data::Account::ConnectionSyncing
                    && state != data::Account::ConnectionFastForward
                    && state != data::Account::ConnectionNoEventReplication;
            },
            5000);
    }

    bool comeBack()
    {
        f->sim->refuseNextUpgrades(0);
        return QTest::qWaitFor([this] { return f->state() == QLatin1String("FastForward"); }, 20000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<ConnectionFixture>(hostNumber);
        m_service = f->add(new service::LocationsService, 100);
        QVERIFY(f->startSimulator());
        m_area = f->sim->area<LocationArea>();
        QVERIFY(m_area);
        m_area->setDynamicLocations({ dynamicLocation(2, "Meeting room", 21, "meeting-conf"),
            dynamicLocation(3, "Reception desk", 31, "reception") });
        m_locations = f->account()->locations();
        m_calls = f->account()->calls();
        QVERIFY(calltest::comeOnline(*f, calltest::session(QStringLiteral("Alice Example"), true)) >= 0);
        // The lock of the views, without the views.
        m_requests = new ui::UIRequestController;
        m_requests->setParent(this);
        m_requests->setRegistry(&f->registry);
        m_requests->initController();
    }

    void cleanup()
    {
        m_calls->clear();
        QTRY_VERIFY(!m_service->isHoldingBack());
        f->connection->setTimings(steadyTimings());
        f->sim->resetScript(ClientMessage::kLogoutUser);
        leaveDynamicLocation();
        m_area->clearRecord();
    }

    // The list of all locations names the static one and every dynamic one.
    void allLocations()
    {
        QSignalSpy changed(m_locations, &data::LocationList::allLocationsChanged);
        Q_EMIT m_locations->doRequestAllLocations();
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(sent(ClientMessage::kGetDynamicLocationsRequest).size(), 1);
        for (const QString& name : { QStringLiteral("office"), meetingRoom, reception })
            QVERIFY2(m_locations->allLocationsContains(name), qPrintable(name));
    }

    // A change goes out with the location's resource name; the server's pushed locations make it
    // current, with the location's devices.
    void changeAndLogout()
    {
        QSignalSpy changed(m_locations, &data::LocationList::currentLocationChanged);
        Q_EMIT m_locations->doLocationChange(LocationArea::resourceName(2));
        QTRY_COMPARE(dynamicName(), meetingRoom);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(sent(ClientMessage::kChangeUserLocationRequest).first().location,
            QStringLiteral("locations/location-2"));
        QVERIFY(f->account()->devices()->at(QStringLiteral("meeting-conf")));
        QVERIFY(f->account()->devices()->at(QStringLiteral("desk")));

        // Many reports of the same dynamic location: one logout request for one emission.
        for (int i = 0; i < 3; ++i)
            m_locations->onCurrentLocationReceived(m_locations->locationList());
        changed.clear();
        Q_EMIT m_locations->dynamicLocation()->doLocationLogout();
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(sent(ClientMessage::kLogoutUser).size(), 1);
        QVERIFY(dynamicName().isEmpty());
        QVERIFY(!f->account()->devices()->at(QStringLiteral("meeting-conf")));
    }

    // A change the PBX refuses leaves the current locations as they are.
    void refusedChange()
    {
        QSignalSpy changed(m_locations, &data::LocationList::currentLocationChanged);
        QTest::ignoreMessage(QtInfoMsg,
            QRegularExpression(
                QStringLiteral("^ChangeUserLocationResponse received: Outcome Code: 1, .*OUTCOME_FAILED")));
        Q_EMIT m_locations->doLocationChange(QStringLiteral("locations/location-99"));
        QTRY_COMPARE(sent(ClientMessage::kChangeUserLocationRequest).size(), 1);
        // The server's next push, after its answer on the same connection, marks the end.
        m_area->pushCurrent();
        QTRY_COMPARE(changed.count(), 1);
        QVERIFY(dynamicName().isEmpty());
    }

    // The logout locks the views; the server's pushed locations free them, long before the
    // request's time-out.
    void logoutUnlocksWithTheServersLocations()
    {
        Q_EMIT m_locations->doLocationChange(LocationArea::resourceName(3));
        QTRY_COMPARE(dynamicName(), reception);
        service::ConnectionTimings patient = steadyTimings();
        patient.dispatcherTickMs = 1000;
        f->connection->setTimings(patient);
        QVERIFY(settleViews());
        QSignalSpy locked(m_requests, &ui::UIRequestController::lockUi);
        QSignalSpy unlocked(m_requests, &ui::UIRequestController::unlockUi);
        m_service->logoutFromLocation();
        QCOMPARE(locked.count(), 1);
        QTRY_VERIFY(dynamicName().isEmpty());
        QTRY_COMPARE(unlocked.count(), 1);
        QVERIFY(m_requests->pendingRequests().isEmpty());
    }

    // A logout the server does not answer frees the views at its time-out; one it refuses frees them
    // at once and says so. The location stays.
    void logoutWithoutLocations_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("no answer") << false;
        QTest::newRow("refused") << true;
    }

    void logoutWithoutLocations()
    {
        QFETCH(bool, refused);
        Q_EMIT m_locations->doLocationChange(LocationArea::resourceName(3));
        QTRY_COMPARE(dynamicName(), reception);
        if (refused)
            f->sim->setFailure(ClientMessage::kLogoutUser, qv::proto::base::Failure::FAILURE_UNKNOWN,
                QStringLiteral("busy"));
        else
            f->sim->setNoReply(ClientMessage::kLogoutUser);
        QStringList toasts;
        // Ends the connection on every way out of this function, a failed check's too.
        const QObject listening;
        connect(f->registry.get<service::ToastService>().data(), &service::ToastService::warning, &listening,
            [&toasts](const QLoggingCategory&, const QString& message) { toasts << message; });
        QVERIFY(settleViews());
        QSignalSpy unlocked(m_requests, &ui::UIRequestController::unlockUi);
        m_service->logoutFromLocation();
        QVERIFY(!m_requests->pendingRequests().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(m_requests->pendingRequests().isEmpty(), 10000);
        QTRY_COMPARE(unlocked.count(), 1);
        QCOMPARE(dynamicName(), reception);
        QCOMPARE(toasts.size(), 1);
        QVERIFY2(toasts.first().startsWith(QStringLiteral("The logout from the location failed")),
            qPrintable(toasts.first()));
        if (refused)
            QVERIFY2(toasts.first().contains(QStringLiteral("busy")), qPrintable(toasts.first()));
    }

    // Locations pushed while a call runs on the softphone wait until no call is left there, and
    // then the newest of them applies once, however the calls left.
    void heldBackDuringSoftphoneCall_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("expected");
        QTest::newRow("call ends") << "end" << meetingRoom;
        QTest::newRow("call moves to the desk phone") << "move" << meetingRoom;
        QTest::newRow("calls cleared with the connection") << "clear" << meetingRoom;
        QTest::newRow("second softphone call ends later") << "second" << meetingRoom;
        // The configuration of a new session (the static location alone here) is the newest.
        QTest::newRow("sign-in during the call") << "signin" << QString();
    }

    void heldBackDuringSoftphoneCall()
    {
        QFETCH(QString, how);
        QFETCH(QString, expected);
        const data::call::PhonecallPtr call = callOn(calltest::softphone);
        QVERIFY(m_calls->anyCallOnSoftphone());
        QSignalSpy changed(m_locations, &data::LocationList::currentLocationChanged);
        Q_EMIT m_locations->doLocationChange(LocationArea::resourceName(3));
        Q_EMIT m_locations->doLocationChange(LocationArea::resourceName(2));
        QTRY_COMPARE(sent(ClientMessage::kChangeUserLocationRequest).size(), 2);
        // Both answers and pushes are in once a later push is.
        m_area->pushCurrent();
        QTRY_VERIFY(m_service->isHoldingBack());
        if (how == QLatin1String("signin"))
            f->account()->setUserInfo(f->account()->userInfo());
        QCOMPARE(changed.count(), 0);
        QVERIFY(dynamicName().isEmpty());

        if (how == QLatin1String("end")) {
            m_calls->removeById(call->id());
        } else if (how == QLatin1String("move")) {
            call->setPreferredDevice(f->account()->devices()->at(calltest::desk));
            QCOMPARE(m_calls->callsCount(), 1);
        } else if (how == QLatin1String("clear") || how == QLatin1String("signin")) {
            m_calls->clear();
        } else if (how == QLatin1String("second")) {
            const data::call::PhonecallPtr second = callOn(calltest::softphone);
            m_calls->removeById(call->id());
            QVERIFY(m_service->isHoldingBack());
            QCOMPARE(changed.count(), 0);
            m_calls->removeById(second->id());
        }
        QTRY_VERIFY(!m_service->isHoldingBack());
        QCOMPARE(dynamicName(), expected);
        QCOMPARE(changed.count(), 1);
    }

    // Calls on other devices than the softphone do not hold the locations back.
    void deskCallDoesNotHoldBack()
    {
        callOn(calltest::desk);
        Q_EMIT m_locations->doLocationChange(LocationArea::resourceName(2));
        QTRY_COMPARE(dynamicName(), meetingRoom);
        QVERIFY(!m_service->isHoldingBack());
    }

    // What the user asks for while the connection is away goes out once it is back: the newest
    // change or logout, and one request of all locations however often it was asked for.
    void requestsWhileOffline_data()
    {
        QTest::addColumn<QString>("request");
        // A call on the desk phone keeps the connection in its loss state.
        QTest::addColumn<bool>("inLoss");
        QTest::newRow("all locations") << "all" << false;
        QTest::newRow("all locations, connection lost") << "all" << true;
        QTest::newRow("change") << "change" << false;
        QTest::newRow("logout") << "logout" << false;
        QTest::newRow("change, then another") << "twochanges" << false;
    }

    void requestsWhileOffline()
    {
        QFETCH(QString, request);
        QFETCH(bool, inLoss);
        if (request == QLatin1String("logout")) {
            Q_EMIT m_locations->doLocationChange(LocationArea::resourceName(3));
            QTRY_COMPARE(dynamicName(), reception);
        }
        data::call::PhonecallPtr call;
        if (inLoss)
            call = callOn(calltest::desk);
        QVERIFY(goAway());
        if (inLoss)
            QTRY_COMPARE(f->connectionState(), int(data::Account::ConnectionLoss));
        m_area->clearRecord();
        QSignalSpy allChanged(m_locations, &data::LocationList::allLocationsChanged);
        if (request == QLatin1String("all")) {
            Q_EMIT m_locations->doRequestAllLocations();
            Q_EMIT m_locations->doRequestAllLocations();
        } else if (request == QLatin1String("change")) {
            Q_EMIT m_locations->doLocationChange(LocationArea::resourceName(2));
        } else if (request == QLatin1String("twochanges")) {
            Q_EMIT m_locations->doLocationChange(LocationArea::resourceName(3));
            Q_EMIT m_locations->doLocationChange(LocationArea::resourceName(2));
        } else {
            m_service->logoutFromLocation();
        }
        QVERIFY(m_service->hasPendingRequest());
        if (call)
            m_calls->removeById(call->id());
        QVERIFY(comeBack());
        QTRY_VERIFY(!m_service->hasPendingRequest());
        if (request == QLatin1String("all")) {
            QTRY_COMPARE(allChanged.count(), 1);
            QCOMPARE(sent(ClientMessage::kGetDynamicLocationsRequest).size(), 1);
        } else if (request == QLatin1String("logout")) {
            QTRY_VERIFY(dynamicName().isEmpty());
            QCOMPARE(sent(ClientMessage::kLogoutUser).size(), 1);
        } else {
            QTRY_COMPARE(dynamicName(), meetingRoom);
            QCOMPARE(sent(ClientMessage::kChangeUserLocationRequest).size(), 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestLocationsService)
#include "tst_locationsservice.moc"
