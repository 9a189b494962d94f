#pragma once

#include <QList>
#include <QString>

namespace qv {

// One audio codec in the order of preference: its MIME type as the SDP names it ("opus", "G722",
// "PCMU"), its clock rate as the SDP lists it (G.722 is listed at 8000 Hz) and whether it is offered.
struct SipCodec
{
    QString mimeType;
    int clockRate = 0;
    bool enabled = true;

    bool operator==(const SipCodec&) const = default;
};

// The codec choice of the stack: the codecs in this list come first, in this order, enabled or not
// as listed; codecs the list does not name keep their own setting and follow. The fmtp texts, when
// not empty, replace what the stack sends and accepts for Opus.
struct SipCodecSettings
{
    QList<SipCodec> codecs;
    QString opusRecvFmtp;
    QString opusSendFmtp;

    bool operator==(const SipCodecSettings&) const = default;
};

} // namespace qv
