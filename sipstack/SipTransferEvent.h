#pragma once

#include <QMetaType>

namespace qv {

// Progress of a transfer that this side asked for (REFER) on a call: the status of the far end's
// new call as it reports it (100, 180, 200, or the failure code), and whether it is final.
struct SipTransferEvent
{
    int callId = 0;
    int statusCode = 0;
    bool final = false;
};

} // namespace qv

Q_DECLARE_METATYPE(qv::SipTransferEvent)
