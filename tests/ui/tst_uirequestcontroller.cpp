/*
 * Checks when the request controller locks and unlocks the views by emitting the connection
 * service's signals by hand and counting lockUi and unlockUi with two spies. init() builds a new
 * registry, service and controller for each test, so no pending request carries over. The tests
 * announce requests, answer or abandon them, and read pendingRequests() next to the spies. A count
 * compared at once covers what happens inside the signal; a count awaited with QTRY_COMPARE covers
 * the delayed unlock, which needs the event loop to run.
 */
#include "data/account/Account.h"
#include "service/connection/ConnectionService.h"
#include "service/store/registry/Registry.h"
#include "ui/request/UIRequestController.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// The lock of the views while blocking requests are on their way: what locks, what unlocks at
// once and what unlocks only after the short delay.
class TestUIRequestController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_registry = new service::Registry;
        // No transport: the test plays the connection service's signals itself.
        m_connection = new service::ConnectionService(nullptr);
        m_registry->add(m_connection);
        m_controller = new ui::UIRequestController;
        m_registry->add(m_controller);
        // Both objects are in the registry before either is given it, so the order of the two
        // calls does not decide what they can look up.
        m_connection->setRegistry(m_registry);
        m_controller->setRegistry(m_registry);
        m_registry->accountShared()->setConnectionState(data::Account::ConnectionSyncing);
        m_controller->initController();
        // The spies are attached after initController(), so signals emitted during the setup are
        // not counted.
        m_lock = new QSignalSpy(m_controller, &ui::UIRequestController::lockUi);
        m_unlock = new QSignalSpy(m_controller, &ui::UIRequestController::unlockUi);
    }

    void cleanup()
    {
        // The spies go first, while the controller they watch still exists. The service and the
        // controller were handed to the registry and are not deleted one by one.
        delete m_lock;
        delete m_unlock;
        delete m_registry;
    }

    void twoRequestsUnlockAfterTheLastAnswer()
    {
        announce(u"1"_s);
        announce(u"2"_s);
        QCOMPARE(m_lock->count(), 2);
        emit m_connection->receivedResponse(u"1"_s);
        QCOMPARE(m_controller->pendingRequests(), QSet<QString> { u"2"_s });
        QCOMPARE(m_unlock->count(), 0);
        emit m_connection->receivedResponse(u"2"_s);
        // The pending set is empty by now, yet the unlock is only scheduled: the count is still 0
        // here and reaches 1 once the delay has passed.
        QCOMPARE(m_unlock->count(), 0);
        QTRY_COMPARE(m_unlock->count(), 1);
        QVERIFY(m_controller->pendingRequests().isEmpty());
    }

    // A request announced within the delay is unlocked with the others; its own answer later
    // schedules one more unlock.
    void requestWithinTheDelayIsUnlockedToo()
    {
        announce(u"1"_s);
        emit m_connection->receivedResponse(u"1"_s);
        announce(u"2"_s);
        QTRY_COMPARE(m_unlock->count(), 1);
        // The unlock came while "2" was unanswered: it frees the views without emptying the
        // pending set.
        QCOMPARE(m_controller->pendingRequests(), QSet<QString> { u"2"_s });
        emit m_connection->receivedResponse(u"2"_s);
        QTRY_COMPARE(m_unlock->count(), 2);
    }

    void answerOfAnUnannouncedRequestUnlocksLater()
    {
        emit m_connection->receivedResponse(u"7"_s);
        QCOMPARE(m_unlock->count(), 0);
        QTRY_COMPARE(m_unlock->count(), 1);
        QCOMPARE(m_lock->count(), 0);
    }

    // A request its dispatcher gave up on gets no answer: it must not hold the lock.
    void abandonedRequestUnlocks()
    {
        announce(u"1"_s);
        announce(u"2"_s);
        emit m_connection->requestAbandoned(u"1"_s);
        QCOMPARE(m_controller->pendingRequests(), QSet<QString> { u"2"_s });
        emit m_connection->requestAbandoned(u"2"_s);
        QTRY_COMPARE(m_unlock->count(), 1);
        QVERIFY(m_controller->pendingRequests().isEmpty());
    }

    void connectionState_data()
    {
        QTest::addColumn<data::Account::ConnectionStateEnum>("state");
        QTest::addColumn<bool>("unlocksAtOnce");
        QTest::newRow("failed") << data::Account::ConnectionFailed << true;
        QTest::newRow("no credentials") << data::Account::ConnectionNoCredentials << true;
        QTest::newRow("no event replication") << data::Account::ConnectionNoEventReplication << true;
        QTest::newRow("loss") << data::Account::ConnectionLoss << false;
        QTest::newRow("fast forward") << data::Account::ConnectionFastForward << false;
    }

    void connectionState()
    {
        QFETCH(data::Account::ConnectionStateEnum, state);
        QFETCH(bool, unlocksAtOnce);
        announce(u"1"_s);
        m_registry->accountShared()->setConnectionState(state);
        // An unlock at once also empties the pending set. On loss and fast forward nothing is
        // emitted here and "1" stays pending.
        QCOMPARE(m_unlock->count(), unlocksAtOnce ? 1 : 0);
        QCOMPARE(m_controller->pendingRequests().isEmpty(), unlocksAtOnce);
        if (!unlocksAtOnce)
            return;
        // The late answer only schedules another unlock.
        emit m_connection->receivedResponse(u"1"_s);
        QTRY_COMPARE(m_unlock->count(), 2);
    }

    void clearedAccountUnlocksAtOnce()
    {
        announce(u"1"_s);
        emit m_registry->accountShared()->clearData();
        QCOMPARE(m_unlock->count(), 1);
        QVERIFY(m_controller->pendingRequests().isEmpty());
    }

private:
    // The message type is the same for all requests, because the tests tell them apart by id
    // alone.
    void announce(const QString& id)
    {
        emit m_connection->sendingRequest(id, qv::proto::message::ClientMessage::kLogoutUser);
    }

    service::Registry* m_registry = nullptr;
    service::ConnectionService* m_connection = nullptr;
    ui::UIRequestController* m_controller = nullptr;
    QSignalSpy* m_lock = nullptr;
    QSignalSpy* m_unlock = nullptr;
};

QTEST_GUILESS_MAIN(TestUIRequestController)
#include "tst_uirequestcontroller.moc"
