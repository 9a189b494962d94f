// The countdown of a printed document's fax job, which the countdown toast shows.
#include "service/fax/PDFFaxJob.h"

#include <QSignalSpy>
#include <QTest>

using service::fax::PDFFaxJob;

class TestPdfFaxJob : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // N-1 change signals, then doSendFile with nothing left; an abort stops the count where it
    // is; a job that does not send itself never counts.
    void countdown_data()
    {
        QTest::addColumn<bool>("autoSend");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<int>("abortAfterTicks");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<bool>("sent");
        QTest::newRow("three") << true << 3 << -1 << QList<int> { 2, 1 } << true;
        QTest::newRow("one") << true << 1 << -1 << QList<int> {} << true;
        QTest::newRow("aborted after one tick") << true << 3 << 1 << QList<int> { 2 } << false;
        QTest::newRow("zero") << true << 0 << -1 << QList<int> {} << false;
        QTest::newRow("not auto-send") << false << 3 << -1 << QList<int> {} << false;
    }

    void countdown()
    {
        QFETCH(bool, autoSend);
        QFETCH(int, timeout);
        QFETCH(int, abortAfterTicks);
        QFETCH(QList<int>, values);
        QFETCH(bool, sent);
        PDFFaxJob job(QStringLiteral("1"), QStringLiteral("/x.pdf"), nullptr, autoSend, timeout);
        job.setTickInterval(40);
        // The marker: a job of the same step that counts one tick longer than the one tested.
        PDFFaxJob marker(QStringLiteral("2"), QStringLiteral("/y.pdf"), nullptr, true, qMax(timeout, 1) + 1);
        marker.setTickInterval(40);
        QList<int> seen;
        connect(&job, &PDFFaxJob::autoSendTimeoutChanged, this, [&] {
            seen.append(job.autoSendTimeout());
            if (seen.size() == abortAfterTicks)
                Q_EMIT job.doAbortAutoSend();
        });
        QSignalSpy sendSpy(&job, &PDFFaxJob::doSendFile);
        QSignalSpy markerSent(&marker, &PDFFaxJob::doSendFile);
        job.startAutoSendTimer();
        marker.startAutoSendTimer();
        QVERIFY(markerSent.wait(5000));
        QCOMPARE(seen, values);
        QCOMPARE(sendSpy.count(), sent ? 1 : 0);
        if (sent)
            QCOMPARE(job.autoSendTimeout(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPdfFaxJob)
#include "tst_pdffaxjob.moc"
