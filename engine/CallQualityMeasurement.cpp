/*
 * Turns the counters of a finished call stream into a quality report and a line for the statistics
 * log. measure() is the entry: it halves the round trip into a one-way delay, rates the receiving
 * and the sending direction separately with the E-model, then fills the report from the counters
 * and both ratings. The codec and the delay are shared by the two ratings; packet counts, loss and
 * burstiness belong to each direction.
 */
#include "engine/CallQualityMeasurement.h"

#include "engine/EModel.h"
#include "util/phone/NumberCanonicalizer.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <stdexcept>

namespace qv {

// The calls' category, defined with ZkCall.
Q_DECLARE_LOGGING_CATEGORY(lcCall)
Q_LOGGING_CATEGORY(lcStatsCall, "_stats.call")

namespace {

// The codec's two inputs to the E-model: the impairment it causes by itself and its robustness
// against packet loss.
struct CodecPreset
{
    double ie;
    double bpl;
};

// Matches anywhere in the name and ignores case, so "opus/48000" finds the Opus values. An unknown
// codec gets the same pair as G.711. It runs once for each direction, so its debug line appears
// twice for a stream.
CodecPreset presetFor(const QString& codec)
{
    if (codec.contains(QLatin1String("opus"), Qt::CaseInsensitive)) {
        qCDebug(lcCall) << "Using Opus E-model preset";
        return { 5, 12 };
    }
    if (codec.contains(QLatin1String("g729"), Qt::CaseInsensitive)) {
        qCDebug(lcCall) << "Using G.729 E-model preset";
        return { 10, 1 };
    }
    if (codec.contains(QLatin1String("g722"), Qt::CaseInsensitive))
        return { 3, 1 };
    if (codec.contains(QLatin1String("pcmu"), Qt::CaseInsensitive)
        || codec.contains(QLatin1String("pcma"), Qt::CaseInsensitive)) {
        qCDebug(lcCall) << "Using G.711 E-model preset";
        return { 0, 1 };
    }
    qCDebug(lcCall) << "Unknown codec, defaulting to G.711 E-model preset";
    return { 0, 1 };
}

// Always plain decimals, never an exponent: 120 with one decimal gives "120.0".
QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

EModelResult CallQualityMeasurement::rateDirection(
    const SipStreamDirectionStats& direction, const QString& codec, double delayMs)
{
    const CodecPreset preset = presetFor(codec);
    EModelParameters parameters;
    parameters.T = delayMs;
    parameters.Ta = 0;
    parameters.Tr = 0;
    parameters.deriveDelays = true;
    parameters.Ie = preset.ie;
    parameters.Bpl = preset.bpl;
    // The sum in 32 bits, as the stack's counters are; a direction without packets counts as
    // loss-free whatever its loss.
    const quint32 packets = quint32(direction.packets);
    const quint32 sum = packets + quint32(direction.loss);
    // A percentage of the packets expected, not of those that arrived: 950 packets and 50 lost
    // give 50 / 1000 * 100 = 5.
    parameters.Ppl = packets == 0 ? 0.0 : double(direction.loss) / double(sum) * 100.0;
    // The burst flag is all that is known, so the ratio takes one of two values. statisticsLine()
    // and measure() repeat this choice for the log and the report, and the three must stay equal.
    parameters.BurstR = direction.burstLoss ? 2.0 : 1.0;
    return calculateEModel(parameters);
}

// Tries the remote URI, then the contact, and at last canonicalizes the whole remote URI when
// neither has a SIP part.
QString CallQualityMeasurement::participantNumber(const QString& remoteUri, const QString& remoteContact)
{
    // Accepts the scheme at the start of the text or after "<", so a display name may come first:
    // from "Desk" <sip:100@host> it captures 100. The capture stops at "@", ">" or ";".
    static const QRegularExpression userPart(
        QStringLiteral("(?:^|<)\\s*sips?:([^@>;]+)"), QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch match = userPart.match(remoteUri);
    if (match.hasMatch())
        return util::canonicalizeNumber(match.captured(1));
    match = userPart.match(remoteContact);
    if (match.hasMatch())
        return util::canonicalizeNumber(match.captured(1));
    return util::canonicalizeNumber(remoteUri);
}

QString CallQualityMeasurement::statisticsLine(
    const SipStreamStats& s, const QString& statsPrefix, const EModelResult& rx, const EModelResult& tx)
{
    // Microseconds there and back become milliseconds one way: 240000 / 2000 = 120. measure()
    // computes the delay it rates with by the same formula, so a change belongs in both places.
    const double delayMs = double(s.roundTripUs) / 2000.0;
    QString line = statsPrefix;
    line += QLatin1String(" callid=") + s.sipCallId;
    line += QLatin1String(" codec=") + s.codec;
    line += QLatin1String(" j.avg=") + QString::number(s.jitterBufferAvgMs);
    line += QLatin1String(" j.min=") + QString::number(s.jitterBufferMinMs);
    line += QLatin1String(" j.max=") + QString::number(s.jitterBufferMaxMs);
    line += QLatin1String(" j.lost=") + QString::number(s.jitterBufferLost);
    line += QLatin1String(" rtcp.dur=") + QString::number(s.durationMs);
    line += QLatin1String(" rtcp.rtt.mean=") + QString::number(s.roundTripUs);
    line += QLatin1String(" rtcp.rx.pkt=") + QString::number(s.rx.packets);
    line += QLatin1String(" rtcp.rx.loss=") + QString::number(s.rx.loss);
    line += QLatin1String(" rtcp.rx.mos=") + fixed(rx.MOS, 2);
    line += QLatin1String(" rtcp.rx.r_factor=") + fixed(rx.R, 1);
    line += QLatin1String(" rtcp.rx.jitter.mean=") + QString::number(s.rx.jitterUs);
    line += QLatin1String(" rtcp.tx.pkt=") + QString::number(s.tx.packets);
    // The key ends in "lost" here but in "loss" for the receiving direction; whoever reads these
    // lines needs both spellings.
    line += QLatin1String(" rtcp.tx.lost=") + QString::number(s.tx.loss);
    line += QLatin1String(" rtcp.tx.mos=") + fixed(tx.MOS, 2);
    line += QLatin1String(" rtcp.tx.r_factor=") + fixed(tx.R, 1);
    line += QLatin1String(" rtcp.tx.jitter.mean=") + QString::number(s.tx.jitterUs);
    line += QLatin1String(" emodel.delay_ms=") + fixed(delayMs, 1);
    line += QLatin1String(" emodel.rx.burst_ratio=") + fixed(s.rx.burstLoss ? 2.0 : 1.0, 1);
    line += QLatin1String(" emodel.tx.burst_ratio=") + fixed(s.tx.burstLoss ? 2.0 : 1.0, 1);
    return line;
}

std::optional<CallQualityReport> CallQualityMeasurement::measure(
    const SipStreamStats& s, const QString& statsPrefix)
{
    const double delayMs = double(s.roundTripUs) / 2000.0;
    EModelResult rx;
    EModelResult tx;
    try {
        // Both directions share one try block, so a failure in either drops the report and the
        // statistics line for the whole stream. Other exception types pass through to the caller.
        rx = rateDirection(s.rx, s.codec, delayMs);
        tx = rateDirection(s.tx, s.codec, delayMs);
    } catch (const std::invalid_argument& error) {
        // In practice a mean round trip above 2 s; the stream gets no report.
        qCCritical(lcCall) << "Exception in onStreamDestroyed:" << error.what();
        return std::nullopt;
    }

    CallQualityReport report;
    report.participantNumber = participantNumber(s.remoteUri, s.remoteContact);
    report.inbound = s.inbound;
    report.codec = s.codec;
    report.rtcpDuration = s.durationMs;
    // Stays in microseconds, as do the jitter values of rx and tx, while emodelDelay below is in
    // milliseconds.
    report.rtcpRttMean = float(s.roundTripUs);
    report.jitterAvg = float(s.jitterBufferAvgMs);
    report.jitterMin = float(s.jitterBufferMinMs);
    report.jitterMax = float(s.jitterBufferMaxMs);
    report.jitterLost = s.jitterBufferLost;
    report.rx = { s.rx.packets, s.rx.loss, float(rx.MOS), float(rx.R), float(s.rx.jitterUs) };
    report.tx = { s.tx.packets, s.tx.loss, float(tx.MOS), float(tx.R), float(s.tx.jitterUs) };
    report.emodelDelay = float(delayMs);
    report.emodelRxBurstRatio = s.rx.burstLoss ? 2.0f : 1.0f;
    report.emodelTxBurstRatio = s.tx.burstLoss ? 2.0f : 1.0f;

    // The category decides only about the log line; the report is returned either way.
    if (lcStatsCall().isInfoEnabled())
        qCInfo(lcStatsCall).noquote() << statisticsLine(s, statsPrefix, rx, tx);
    return report;
}

} // namespace qv
