// Call quality of a finished audio stream: the E-model figures, the codec presets, the report
// and the statistics line.
#include "engine/CallQualityMeasurement.h"
#include "engine/EModel.h"

#include <QLoggingCategory>
#include <QtTest>

#include <stdexcept>

using namespace qv;

// Each slot ending in _data() fills a table, and Qt Test then runs the slot of the same name once
// per row. The class has no members, so the tests share no state. They enter at different depths:
// rejectsInput() calls the E-model itself, rating() rates one direction of a stream, and the
// report and delay tests run a whole SipStreamStats through measure().
class TestCallQuality : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rating_data();
    void rating();
    void rejectsInput_data();
    void rejectsInput();
    void reportAndStatisticsLine();
    void delayLimit_data();
    void delayLimit();
    void participantNumber_data();
    void participantNumber();
};

// The table gives the round trip in microseconds, and rating() halves it into the one-way delay T
// in milliseconds that the row names quote. The packets column excludes the lost ones: 99 packets
// and 1 lost make the 1 % of the row name. The codec rows differ in R alone: opus lies 5 points,
// G729 10 and G722 3 points below PCMU.
void TestCallQuality::rating_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<qint64>("roundTripUs");
    QTest::addColumn<quint64>("packets");
    QTest::addColumn<quint64>("loss");
    QTest::addColumn<bool>("burst");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("mos");

    QTest::newRow("G.711, no loss, no delay")
        << "PCMU" << qint64(0) << quint64(1000) << quint64(0) << false << 93.2062 << 4.4094;
    QTest::newRow("Opus") << "opus" << qint64(0) << quint64(1000) << quint64(0) << false << 88.2062 << 4.2926;
    QTest::newRow("G.729") << "G729" << qint64(0) << quint64(1000) << quint64(0) << false << 83.2062
                           << 4.1392;
    QTest::newRow("G.722") << "G722" << qint64(0) << quint64(1000) << quint64(0) << false << 90.2062
                           << 4.3440;
    QTest::newRow("PCMA") << "PCMA" << qint64(0) << quint64(1000) << quint64(0) << false << 93.2062 << 4.4094;
    // An unrecognised codec name has to give the same figures as PCMU, so a stream with a new
    // codec is still rated instead of dropped.
    QTest::newRow("unknown codec is G.711")
        << "speex" << qint64(0) << quint64(1000) << quint64(0) << false << 93.2062 << 4.4094;
    QTest::newRow("no codec") << "unknown" << qint64(0) << quint64(1000) << quint64(0) << false << 93.2062
                              << 4.4094;
    QTest::newRow("name in other case")
        << "OPUS/48000" << qint64(0) << quint64(1000) << quint64(0) << false << 88.2062 << 4.2926;
    // The loss costs 47.5 points of R here, which matches 95 * Ppl / (Ppl / BurstR + Bpl) with Ppl
    // 1, BurstR 1 and Bpl 1. The burst row below loses 63.3333 points, the same formula with
    // BurstR 2: 95 / (0.5 + 1).
    QTest::newRow("T 50 ms, 1 % loss")
        << "PCMU" << qint64(100000) << quint64(99) << quint64(1) << false << 44.2562 << 2.2771;
    QTest::newRow("T 50 ms, 1 % burst loss")
        << "PCMU" << qint64(100000) << quint64(99) << quint64(1) << true << 28.4228 << 1.5451;
    QTest::newRow("T 150 ms: delay impairment")
        << "PCMU" << qint64(300000) << quint64(1000) << quint64(0) << false << 89.5391 << 4.3275;
    // Together with the 150 ms row this pins where the pure delay impairment starts: at exactly
    // 100 ms it must still be zero.
    QTest::newRow("T 100 ms: none yet")
        << "PCMU" << qint64(200000) << quint64(1000) << quint64(0) << false << 90.6637 << 4.3549;
    // A round trip of 1000 us gives T = 0.5 ms, and the next row's 2000 us gives exactly 1 ms. The
    // pair fixes the threshold at which the echo term joins in; R rises from 93.1752 to 93.2627
    // across it.
    QTest::newRow("T 0.5 ms: no echo term")
        << "PCMU" << qint64(1000) << quint64(1000) << quint64(0) << false << 93.1752 << 4.4088;
    QTest::newRow("T 1 ms: echo term")
        << "PCMU" << qint64(2000) << quint64(1000) << quint64(0) << false << 93.2627 << 4.4105;
    // R itself is not clamped and may go negative, while MOS stops at its lower end of 1.
    QTest::newRow("T 300 ms, 5 % burst loss: R below 0")
        << "PCMU" << qint64(600000) << quint64(95) << quint64(5) << true << -63.0479 << 1.0;
    // With no packets the loss count is disregarded: 5 lost of 0 received gives the figures of the
    // loss-free first row, not a loss of 100 %.
    QTest::newRow("no packets counts as loss-free")
        << "PCMU" << qint64(0) << quint64(0) << quint64(5) << false << 93.2062 << 4.4094;
}

void TestCallQuality::rating()
{
    QFETCH(QString, codec);
    QFETCH(qint64, roundTripUs);
    QFETCH(quint64, packets);
    QFETCH(quint64, loss);
    QFETCH(bool, burst);
    QFETCH(double, r);
    QFETCH(double, mos);
    SipStreamDirectionStats direction;
    direction.packets = packets;
    direction.loss = loss;
    direction.burstLoss = burst;
    // Dividing by 2000 does two steps at once, microseconds to milliseconds and round trip to one
    // way: 100000 us becomes 50 ms.
    const EModelResult result
        = CallQualityMeasurement::rateDirection(direction, codec, double(roundTripUs) / 2000.0);
    // The table holds four decimals, so the tolerance is half a unit of the last one. QCOMPARE
    // would ask doubles to agree far more closely than the table can state.
    QVERIFY2(qAbs(result.R - r) < 0.00005, qPrintable(QString::number(result.R, 'f', 6)));
    QVERIFY2(qAbs(result.MOS - mos) < 0.00005, qPrintable(QString::number(result.MOS, 'f', 6)));
}

// A row pushes one parameter out of its range and expects the message that names this parameter.
// The names in the first column must be keys of the map in rejectsInput().
void TestCallQuality::rejectsInput_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("Ps") << "Ps" << 101.0 << "Ps must be between 0 and 100 dB(A)";
    QTest::newRow("Pr") << "Pr" << -1.0 << "Pr must be between 0 and 100 dB(A)";
    QTest::newRow("T") << "T" << 1000.5 << "T must be between 0 and 1000 ms";
    QTest::newRow("Ta") << "Ta" << 1001.0 << "Ta must be between 0 and 1000 ms";
    QTest::newRow("Tr") << "Tr" << 2001.0 << "Tr must be between 0 and 2000 ms";
    QTest::newRow("qdu") << "qdu" << -1.0 << "qdu must be non-negative";
    QTest::newRow("Ie") << "Ie" << -1.0 << "Ie must be non-negative";
    QTest::newRow("Bpl") << "Bpl" << -1.0 << "Bpl must be non-negative";
    QTest::newRow("Ppl") << "Ppl" << 100.5 << "Ppl must be between 0 and 100%";
    QTest::newRow("BurstR") << "BurstR" << 0.5 << "BurstR must be >= 1";
}

// All parameters start at their defaults and one is overwritten through the map, so the exception
// can be traced to that one value. The text is compared whole, which makes the wording of the
// messages part of what is tested.
void TestCallQuality::rejectsInput()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(QString, message);
    EModelParameters p;
    // Maps the field name of a row to the address of the member in p. A name missing here would
    // yield a null pointer, which is dereferenced right after, so a new row needs its entry in
    // this map as well.
    const QHash<QString, double*> fields { { "Ps", &p.Ps }, { "Pr", &p.Pr }, { "T", &p.T }, { "Ta", &p.Ta },
        { "Tr", &p.Tr }, { "qdu", &p.qdu }, { "Ie", &p.Ie }, { "Bpl", &p.Bpl }, { "Ppl", &p.Ppl },
        { "BurstR", &p.BurstR } };
    *fields.value(field) = value;
    try {
        calculateEModel(p);
        // Reached when the calculation returned without throwing, which means that the value was
        // accepted.
        QFAIL("accepted");
    } catch (const std::invalid_argument& error) {
        QCOMPARE(QString::fromLatin1(error.what()), message);
    }
}

// One filled-in stream record is measured once, and both results are checked: the returned report
// and the line logged under the category "_stats.call". The values differ from field to field
// where possible, so that a mix-up of two fields shows.
void TestCallQuality::reportAndStatisticsLine()
{
    SipStreamStats s;
    s.callId = 7;
    s.sipCallId = QStringLiteral("abc@host");
    s.inbound = true;
    s.remoteUri = QStringLiteral("\"Bob\" <sip:0301234@pbx.example>");
    s.codec = QStringLiteral("PCMU");
    s.durationMs = 61250;
    s.roundTripUs = 100000;
    s.jitterBufferAvgMs = 40;
    s.jitterBufferLost = 3;
    // The members are packets, loss, mean jitter and burst loss, in this order. One lost of 100
    // together with the round trip of 100000 us repeats the row "T 50 ms, 1 % loss" of
    // rating_data(), hence the expected R of 44.2562 below.
    s.rx = { 99, 1, 2500, false };
    s.tx = { 1000, 0, 1800, false };

    // Installing a null handler is a way to get hold of the current one, which is Qt Test's own
    // and is put back after the measurement.
    QtMessageHandler previous = qInstallMessageHandler(nullptr);
    // The handler below must be a plain function pointer, so its lambda cannot capture anything; a
    // static local can be used without a capture. Being static, it keeps its text between runs and
    // is cleared first.
    static QString captured;
    captured.clear();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
        if (QByteArray(context.category) == "_stats.call")
            captured = message;
    });
    const std::optional<CallQualityReport> report = CallQualityMeasurement::measure(
        s, QStringLiteral("v=121.R1_x os=linux osv=12 rdp=false datev=false"));
    // The handler goes back before the first check, because a failing QVERIFY returns from the
    // function at once and would leave the capturing handler installed for the tests that follow.
    qInstallMessageHandler(previous);

    QVERIFY(report.has_value());
    QCOMPARE(report->participantNumber, QStringLiteral("0301234"));
    QVERIFY(report->inbound);
    QCOMPARE(report->codec, QStringLiteral("PCMU"));
    QCOMPARE(report->rtcpDuration, quint64(61250));
    // The report keeps the round trip in microseconds as it was measured; the halved value in
    // milliseconds appears separately as emodelDelay, 50 here.
    QCOMPARE(report->rtcpRttMean, 100000.0f);
    QCOMPARE(report->jitterAvg, 40.0f);
    QCOMPARE(report->jitterLost, quint64(3));
    QCOMPARE(report->rx.packets, quint64(99));
    QCOMPARE(report->rx.loss, quint64(1));
    QVERIFY(qAbs(report->rx.rFactor - 44.2562f) < 0.001f);
    // The expected tx figures come from the function that rating() checks against fixed numbers.
    // What is tested here is that the report passes on the tx direction with T = 50 ms. The casts
    // match the report's float members.
    const EModelResult tx = CallQualityMeasurement::rateDirection(s.tx, s.codec, 50.0);
    QCOMPARE(report->tx.rFactor, float(tx.R));
    QCOMPARE(report->tx.mos, float(tx.MOS));
    QCOMPARE(report->rx.jitterMean, 2500.0f);
    QCOMPARE(report->emodelDelay, 50.0f);
    QCOMPARE(report->emodelRxBurstRatio, 1.0f);
    // The comparison is exact, so the order and spelling of the keys count, including rtcp.rx.loss
    // beside rtcp.tx.lost. MOS is rounded to two decimals and R to one: 2.2771 becomes 2.28 and
    // 44.2562 becomes 44.3.
    QCOMPARE(captured,
        QStringLiteral(
            "v=121.R1_x os=linux osv=12 rdp=false datev=false callid=abc@host codec=PCMU j.avg=40 j.min=0 "
            "j.max=0 j.lost=3 rtcp.dur=61250 rtcp.rtt.mean=100000 rtcp.rx.pkt=99 rtcp.rx.loss=1 "
            "rtcp.rx.mos=2.28 rtcp.rx.r_factor=44.3 rtcp.rx.jitter.mean=2500 rtcp.tx.pkt=1000 "
            "rtcp.tx.lost=0 rtcp.tx.mos=%1 rtcp.tx.r_factor=%2 rtcp.tx.jitter.mean=1800 "
            "emodel.delay_ms=50.0 emodel.rx.burst_ratio=1.0 emodel.tx.burst_ratio=1.0")
            .arg(QString::number(tx.MOS, 'f', 2), QString::number(tx.R, 'f', 1)));
}

// The limit belongs to T, the halved round trip: 2000000 us gives exactly 1000 ms, which is still
// accepted, and 2000002 us gives 1000.001 ms, which is not.
void TestCallQuality::delayLimit_data()
{
    QTest::addColumn<qint64>("roundTripUs");
    QTest::addColumn<bool>("reported");
    QTest::newRow("2 s round trip: T 1000 ms") << qint64(2000000) << true;
    QTest::newRow("above 2 s") << qint64(2000002) << false;
}

// A delay outside the E-model's range must not escape from measure() as an exception: it is logged
// as critical and the result is an empty optional. The announced message has to arrive, or Qt Test
// fails the row.
void TestCallQuality::delayLimit()
{
    QFETCH(qint64, roundTripUs);
    QFETCH(bool, reported);
    SipStreamStats s;
    s.codec = QStringLiteral("opus");
    s.roundTripUs = roundTripUs;
    s.remoteUri = QStringLiteral("sip:1@pbx");
    if (!reported)
        QTest::ignoreMessage(
            QtCriticalMsg, QRegularExpression(QStringLiteral("^Exception in onStreamDestroyed:")));
    QCOMPARE(CallQualityMeasurement::measure(s, {}).has_value(), reported);
}

// The number is the user part of the SIP URI, with blanks and hyphens removed: "0171-555 66"
// becomes 017155566. Display name, brackets, scheme in either case and URI parameters must not
// leak into it.
void TestCallQuality::participantNumber_data()
{
    QTest::addColumn<QString>("remoteUri");
    QTest::addColumn<QString>("remoteContact");
    QTest::addColumn<QString>("number");
    QTest::newRow("plain URI") << "sip:0301234@pbx"
                               << ""
                               << "0301234";
    QTest::newRow("name and brackets") << "\"Alice\" <sip:0171-555 66@pbx>"
                                       << ""
                                       << "017155566";
    QTest::newRow("sips, upper case, blanks") << "< SIPS:123;user=phone@pbx>"
                                              << ""
                                              << "123";
    QTest::newRow("a name stays") << "<sip:alice@pbx>"
                                  << ""
                                  << "alice";
    // The remote URI holds no SIP address here, so the contact supplies the number; its port and
    // transport parameter are left out.
    QTest::newRow("from the contact") << "anonymous"
                                      << "<sip:4711@10.0.0.1:5061;transport=tls>"
                                      << "4711";
    QTest::newRow("neither") << ""
                             << ""
                             << "";
}

void TestCallQuality::participantNumber()
{
    QFETCH(QString, remoteUri);
    QFETCH(QString, remoteContact);
    QFETCH(QString, number);
    QCOMPARE(CallQualityMeasurement::participantNumber(remoteUri, remoteContact), number);
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestCallQuality)
#include "tst_callquality.moc"
