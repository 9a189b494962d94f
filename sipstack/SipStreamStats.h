#pragma once

#include <QMetaType>
#include <QString>

namespace qv {

// The figures of one direction of an audio stream.
struct SipStreamDirectionStats
{
    quint64 packets = 0;
    // Receive: counted from sequence numbers. Transmit: derived from the far end's loss rate.
    quint64 loss = 0;
    // Inter-arrival jitter in microseconds (receive: measured here; transmit: as the far end
    // reports it).
    qint64 jitterUs = 0;
    // Burst loss was detected (no source in this stack: always false).
    bool burstLoss = false;
};

// The final statistics of a call's audio stream, taken when the stream ended.
struct SipStreamStats
{
    int callId = 0;
    QString sipCallId;
    bool inbound = false;
    QString remoteUri;
    QString remoteContact;
    // Encoding name of the codec ("opus", "PCMU", "G722"), "unknown" when none was used.
    QString codec;
    // Milliseconds from the start of the stream to its end.
    quint64 durationMs = 0;
    // Mean round-trip time from RTCP, microseconds.
    qint64 roundTripUs = 0;
    // Jitter buffer in milliseconds and its count of frames lost (late). Minimum and maximum have
    // no source in this stack and stay 0.
    quint32 jitterBufferAvgMs = 0;
    quint32 jitterBufferMinMs = 0;
    quint32 jitterBufferMaxMs = 0;
    quint64 jitterBufferLost = 0;
    SipStreamDirectionStats rx;
    SipStreamDirectionStats tx;
    // The stream was encrypted with SRTP.
    bool srtp = false;
};

} // namespace qv

Q_DECLARE_METATYPE(qv::SipStreamStats)
