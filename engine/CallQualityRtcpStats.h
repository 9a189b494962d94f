#pragma once

#include <QMetaType>
#include <QtGlobal>

namespace qv {

// The figures of one direction of a finished audio stream.
struct CallQualityRtcpStats
{
    Q_GADGET

public:
    // RTP packets received (receive direction) or sent (transmit direction).
    quint64 packets = 0;
    // Packets lost: counted here (receive) or as the far end reports it (transmit).
    quint64 loss = 0;
    // E-model MOS (1.0 to 4.5) and R (not clamped) of this direction.
    float mos = 0;
    float rFactor = 0;
    // Mean inter-arrival jitter, microseconds.
    float jitterMean = 0;
};

} // namespace qv

Q_DECLARE_METATYPE(qv::CallQualityRtcpStats)
