#pragma once

#include <QMetaType>
#include <QString>

namespace qv {

// A new incoming call. The stack has answered nothing but 100 Trying: the engine rings (180),
// declines or answers it.
struct SipIncomingCall
{
    int callId = 0;
    QString sipCallId;
    QString remoteUri;
    QString remoteContact;
    QString displayName;
};

} // namespace qv

Q_DECLARE_METATYPE(qv::SipIncomingCall)
