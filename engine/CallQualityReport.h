#pragma once

#include "engine/CallQualityRtcpStats.h"

#include <QMetaType>
#include <QString>

namespace qv {

// The quality report of one finished audio stream of a softphone call.
struct CallQualityReport
{
    Q_GADGET

public:
    // Canonical number of the other party; finds the call-journal entry with inbound.
    QString participantNumber;
    bool inbound = false;
    // Encoding name of the codec ("opus", "PCMU", "G722", ...) or "unknown".
    QString codec;
    // Milliseconds from the start of the stream to its measurement.
    quint64 rtcpDuration = 0;
    // Mean round-trip time, microseconds.
    float rtcpRttMean = 0;
    // Jitter buffer delay (milliseconds) and the frames it counted as lost.
    float jitterAvg = 0;
    float jitterMin = 0;
    float jitterMax = 0;
    quint64 jitterLost = 0;
    CallQualityRtcpStats rx;
    CallQualityRtcpStats tx;
    // One-way delay given to the E-model (half the mean round-trip time), milliseconds.
    float emodelDelay = 0;
    // 2.0 when burst loss was detected in that direction, else 1.0.
    float emodelRxBurstRatio = 0;
    float emodelTxBurstRatio = 0;
};

} // namespace qv

Q_DECLARE_METATYPE(qv::CallQualityReport)
