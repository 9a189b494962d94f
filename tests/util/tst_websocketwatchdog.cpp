// The keep-alive: the rhythm of pings and the alarm of a silent server, idle and in a call.
#include "util/net/WebSocketWatchdog.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using util::WebSocketWatchdog;

class TestWebSocketWatchdog : public QObject
{
    Q_OBJECT

    static constexpr WebSocketWatchdog::Rhythm inCall { 25, 30, 65 };
    static constexpr WebSocketWatchdog::Rhythm idle { 400, 500, 600 };

private Q_SLOTS:
    void rhythms_data()
    {
        QTest::addColumn<bool>("call");
        QTest::newRow("idle") << false;
        QTest::newRow("in call") << true;
    }

    // Pings at the drawn interval; the alarm after the time-out, repeated until petted.
    void rhythms()
    {
        QFETCH(bool, call);
        WebSocketWatchdog watchdog;
        watchdog.setRhythms(inCall, idle);
        const WebSocketWatchdog::Rhythm rhythm = call ? inCall : idle;
        QSignalSpy pings(&watchdog, &WebSocketWatchdog::pingRequested);
        QSignalSpy alarms(&watchdog, &WebSocketWatchdog::watchdogTimeout);
        QElapsedTimer elapsed;
        elapsed.start();
        watchdog.reconfigureTimers(call);
        QVERIFY(watchdog.pingInterval() >= rhythm.pingMinMs && watchdog.pingInterval() <= rhythm.pingMaxMs);
        QCOMPARE(watchdog.timeoutInterval(), rhythm.timeoutMs);
        QVERIFY(alarms.wait(rhythm.timeoutMs * 3));
        // Coarse timers may fire up to 5 % early.
        QVERIFY(elapsed.elapsed() >= rhythm.timeoutMs * 95 / 100 - 5);
        QVERIFY(pings.count() >= 1);
        QVERIFY(alarms.wait(rhythm.timeoutMs * 3));
        watchdog.disable();
        const int count = int(alarms.count());
        QTest::qWait(rhythm.timeoutMs * 2);
        QCOMPARE(alarms.count(), count);
    }

    // A pet restarts only the alarm; the pings keep their rhythm.
    void petKeepsPingRhythm()
    {
        WebSocketWatchdog watchdog;
        watchdog.setRhythms(inCall, { 100, 100, 1000 });
        QSignalSpy pings(&watchdog, &WebSocketWatchdog::pingRequested);
        QSignalSpy alarms(&watchdog, &WebSocketWatchdog::watchdogTimeout);
        watchdog.reconfigureTimers(false);
        QElapsedTimer elapsed;
        elapsed.start();
        while (elapsed.elapsed() < 700) {
            watchdog.pet();
            QTest::qWait(50);
        }
        QCOMPARE(alarms.count(), 0);
        QVERIFY(pings.count() >= 5);
    }

    // Pets over more than the time-out keep the alarm away; the alarm then comes a time-out after
    // the last pet.
    void alarmCountsFromTheLastPet()
    {
        WebSocketWatchdog watchdog;
        watchdog.setRhythms(inCall, { 5000, 5000, 300 });
        QSignalSpy alarms(&watchdog, &WebSocketWatchdog::watchdogTimeout);
        watchdog.reconfigureTimers(false);
        QElapsedTimer elapsed;
        elapsed.start();
        while (elapsed.elapsed() < 800) {
            watchdog.pet();
            QTest::qWait(40);
        }
        QCOMPARE(alarms.count(), 0);
        QElapsedTimer quiet;
        quiet.start();
        watchdog.pet();
        QVERIFY(alarms.wait(3000));
        // Coarse timers may fire up to 5 % early.
        QVERIFY(quiet.elapsed() >= 300 * 95 / 100 - 5);
    }

    // From idle to a call: the in-call pings start at once.
    void callStartsFastPingsAtOnce()
    {
        WebSocketWatchdog watchdog;
        watchdog.setRhythms(inCall, { 5000, 5000, 10000 });
        QSignalSpy pings(&watchdog, &WebSocketWatchdog::pingRequested);
        watchdog.reconfigureTimers(false);
        watchdog.reconfigureTimers(true);
        QVERIFY(pings.wait(200));
    }

    void disableThenPetRestarts()
    {
        WebSocketWatchdog watchdog;
        watchdog.setRhythms(inCall, idle);
        watchdog.reconfigureTimers(true);
        watchdog.disable();
        QVERIFY(!watchdog.isActive());
        QSignalSpy alarms(&watchdog, &WebSocketWatchdog::watchdogTimeout);
        watchdog.pet();
        QVERIFY(watchdog.isActive());
        QCOMPARE(watchdog.timeoutInterval(), inCall.timeoutMs);
        QVERIFY(alarms.wait(500));
    }
};

QTEST_GUILESS_MAIN(TestWebSocketWatchdog)
#include "tst_websocketwatchdog.moc"
