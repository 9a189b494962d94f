#pragma once

#include "engine/CallQualityReport.h"
#include "engine/EModelResult.h"
#include "sipstack/SipStreamStats.h"

#include <optional>

namespace qv {

// Rates a finished audio stream with the E-model, writes its statistics line to "_stats.call"
// and makes its quality report.
class CallQualityMeasurement
{
public:
    // The report of the stream; none when the E-model rejects the stream's figures (a mean round
    // trip above 2 s), which is logged.
    static std::optional<CallQualityReport> measure(const SipStreamStats& stats, const QString& statsPrefix);

    // The statistics line without the prefix's own text: " callid=... emodel.tx.burst_ratio=1.0".
    static QString statisticsLine(const SipStreamStats& stats, const QString& statsPrefix,
        const EModelResult& rx, const EModelResult& tx);

    // One direction rated with the codec's preset (Ie, Bpl), its loss and the delay in ms.
    static EModelResult rateDirection(
        const SipStreamDirectionStats& direction, const QString& codec, double delayMs);

    // The canonical number of the user part of the remote URI, else of the remote contact, else
    // of the whole remote URI.
    static QString participantNumber(const QString& remoteUri, const QString& remoteContact);
};

} // namespace qv
