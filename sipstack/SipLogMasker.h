#pragma once

#include <QString>

namespace qv {

// Takes the secrets out of a line of the SIP stack's log before it goes anywhere: the keys of SDP
// crypto attributes ("a=crypto:1 AES_CM_128_HMAC_SHA1_80 inline:<key>") and the library's own
// lines about them ("... master key <key>"), the values of
// Authorization and Proxy-Authorization headers (everything after the scheme), and the key bytes
// that the media layer prints when it sets an SRTP key.
class SipLogMasker
{
public:
    static QString mask(const QString& text);
    // Whether the text holds something that mask() would change.
    static bool needsMasking(const QString& text);
};

} // namespace qv
