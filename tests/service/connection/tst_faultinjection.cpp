// The simulator cuts, stalls or refuses the connection at random points of the exchange
// (authentication, upgrade, handshake, synchronisation, fast-forward, idle): every kind of fault at
// every point once, then more at random, up to 300 faults or until the time budget is spent (a slow
// machine does fewer rounds, not a longer run than the test library allows). After each fault the
// client must be back in FastForward within its reconnect window, never number two requests alike,
// and leave no request waiting for ever. Timers are short and the clock runs faster, so that the
// server's Retry-After waits pass quickly.
#include "ConnectionFixture.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/device/Device.h"
#include "service/connection/AbstractDispatcher.h"
#include "service/connection/StoredCredentials.h"
#include "support/DeviceFixture.h"

#include <QLoggingCategory>
#include <QRandomGenerator>

using pbxsim::PbxSimulator;

namespace {

constexpr int hostNumber = 32;
constexpr int maxRounds = 300;
// No new round starts after this much time in the rounds; one round takes at most 35 s.
constexpr qint64 budgetMs = 120000;
// The clock of the client's waits runs this much faster than real time.
constexpr int clockSpeed = 20;
Q_LOGGING_CATEGORY(lcFaults, "test.faults")

} // namespace

class TestFaultInjection : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;

    bool waitOnline(int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (f->state() != QLatin1String("FastForward") && timer.elapsed() < timeoutMs)
            QTest::qWait(5);
        return f->state() == QLatin1String("FastForward");
    }

    int liveDispatchers() const
    {
        int count = 0;
        for (const QSharedPointer<QObject>& service : f->registry.listServices())
            count += int(service->findChildren<util::AbstractDispatcher*>().size());
        return count;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // 300 rounds of reconnects: only what goes wrong is worth reading.
        QLoggingCategory::setFilterRules(
            QStringLiteral("*.debug=false\n*.info=false\n*.warning=false\ntest.faults.info=true"));
        f = std::make_unique<ConnectionFixture>(hostNumber);
        service::ConnectionTimings timings = fastTimings();
        timings.authTransferTimeoutMs = 400;
        timings.openTimeoutMs = 400;
        timings.watchdogIdle = { 100, 150, 700 };
        timings.watchdogInCall = { 60, 90, 500 };
        timings.stageTimeoutMs = 1500;
        // Shared with the clock below, which the connection keeps: freed with the connection.
        const auto sinceStart = std::make_shared<QElapsedTimer>();
        sinceStart->start();
        const QDateTime start = QDateTime::currentDateTimeUtc();
        timings.now = [sinceStart, start] { return start.addMSecs(sinceStart->elapsed() * clockSpeed); };
        f->connection->setTimings(timings);
        QVERIFY(f->startSimulator());
        f->sim->setRefusalRetryAfter(1);
        // The simulator dates its tokens by the real clock: on the client's faster one, a token of
        // an hour expires after three minutes of a slow run and every new one arrives expired.
        f->sim->setTokenLifetime(std::chrono::hours(24 * 30));
        f->start();
        QTRY_COMPARE(f->account()->storeState(), data::Account::StoreReady);
        QTRY_COMPARE(f->state(), QStringLiteral("FailurePermanent"));
        f->setLoginDetails();
        emit f->machine->enterConnectingState();
        QVERIFY(waitOnline(20000));
    }

    void faultsAtRandomPoints()
    {
        QRandomGenerator random(20261216);
        const QList<PbxSimulator::FaultPoint> points { PbxSimulator::FaultPoint::Auth,
            PbxSimulator::FaultPoint::Upgrade, PbxSimulator::FaultPoint::Handshake,
            PbxSimulator::FaultPoint::Sync, PbxSimulator::FaultPoint::FastForward,
            PbxSimulator::FaultPoint::Idle };
        const QList<PbxSimulator::FaultKind> kinds { PbxSimulator::FaultKind::Cut,
            PbxSimulator::FaultKind::Stall, PbxSimulator::FaultKind::Refuse };
        QSignalSpy faults(f->sim.get(), &PbxSimulator::faultHappened);
        QHash<QString, int> happened;
        // Each kind of fault at each point comes first, in an order of the seed's choosing.
        QList<std::pair<PbxSimulator::FaultPoint, PbxSimulator::FaultKind>> everyFault;
        for (const PbxSimulator::FaultPoint point : points) {
            for (const PbxSimulator::FaultKind kind : kinds)
                everyFault.append({ point, kind });
        }
        std::shuffle(everyFault.begin(), everyFault.end(), random);
        QElapsedTimer total;
        total.start();
        qint64 slowest = 0;

        int round = 0;
        for (; round < maxRounds && (round < everyFault.size() || total.elapsed() < budgetMs); ++round) {
            const auto [point, kind] = round < everyFault.size()
                ? everyFault.at(round)
                : std::pair { points.at(random.bounded(int(points.size()))),
                      kinds.at(random.bounded(int(kinds.size()))) };
            // Now and then a call is up: failures become losses with fast reconnects.
            QSharedPointer<data::call::Phonecall> call;
            if (round % 7 == 3) {
                call = QSharedPointer<data::call::Phonecall>::create();
                call->setCurrentDevice(DeviceFixture::device(DeviceFixture::softphone(
                    17, QStringLiteral("softphone"), QStringLiteral("1001"), QStringLiteral("secret"))));
                f->account()->calls()->addNewCall(call);
            }
            const int faultsBefore = int(faults.count());
            f->sim->injectFault(point, kind);
            if (point == PbxSimulator::FaultPoint::Auth) {
                // Only a client without a reusable token authenticates: drop it, as an expired one.
                f->account()->environment()->setApiToken({});
            }
            if (point != PbxSimulator::FaultPoint::Idle) {
                // The next exchange passes the point: end the current connection.
                f->sim->closeConnections();
            }
            QElapsedTimer recovery;
            recovery.start();
            QTRY_VERIFY2_WITH_TIMEOUT(faults.count() > faultsBefore,
                qPrintable(QStringLiteral("round %1: fault %2/%3 did not happen, state %4")
                               .arg(round)
                               .arg(int(point))
                               .arg(int(kind))
                               .arg(f->state())),
                15000);
            const bool online = waitOnline(20000);
            if (!online) {
                qCInfo(lcFaults) << "round" << round << point << kind << "stuck in" << f->state()
                                 << f->account()->connectionState().value();
            }
            QVERIFY(online);
            slowest = qMax(slowest, recovery.elapsed());
            // The fault that happened is the one injected.
            const QList<QVariant> fault = faults.at(faultsBefore);
            QCOMPARE(fault.at(0).value<PbxSimulator::FaultPoint>(), point);
            QCOMPARE(fault.at(1).value<PbxSimulator::FaultKind>(), kind);
            happened[QStringLiteral("%1/%2").arg(int(point)).arg(int(kind))] += 1;
            if (call)
                call->markFinished(false);
        }
        qCInfo(lcFaults) << round << "faults in" << total.elapsed() << "ms; slowest recovery" << slowest
                         << "ms;" << happened.size() << "kinds of fault";
        QCOMPARE(happened.size(), points.size() * kinds.size());

        // Never one id twice in this process.
        QSet<quint64> ids;
        for (const PbxSimulator::Received& received : f->sim->received()) {
            if (received.id == 0)
                continue;
            QVERIFY2(!ids.contains(received.id), qPrintable(QString::number(received.id)));
            ids.insert(received.id);
        }
        QVERIFY(ids.size() > round);

        // No request left waiting: every dispatcher ends within its time-out.
        const service::ConnectionTimings timings = f->connection->timings();
        QTRY_COMPARE_WITH_TIMEOUT(
            liveDispatchers(), 0, timings.dispatcherTickMs * (timings.dispatcherBudget + 4));
    }
};

QTEST_GUILESS_MAIN(TestFaultInjection)
#include "tst_faultinjection.moc"
