#pragma once

#include "sipstack/SipCodec.h"
#include "sipstack/SipLogLine.h"

#include <QMetaType>
#include <QString>

namespace qv {

// What the stack is started with.
struct SipStackConfig
{
    // Directory of the files the stack keeps (created owner-only); nothing of it holds a password.
    QString dataDirectory;
    // Sent as the User-Agent header exactly as given ("name/version").
    QString userAgent;

    // Lines below this level are not emitted; SIP message dumps only with messageLogging.
    SipLogLevel logLevel = SipLogLevel::Error;
    bool messageLogging = false;

    // Server certificates are checked against the system's trust store, or the given file of
    // trusted certificates; the certificate must name the host.
    bool verifyServer = true;
    QString rootCertificateFile;

    SipCodecSettings codecs;
    int sipDscp = 24;
    int audioDscp = 46;
    bool ipv6 = false;

    // Without a sound card: calls play playFile (silence when empty) instead of the microphone and
    // write what they receive to recordFile (nothing when empty). A play file alone also replaces
    // the microphone, for every call.
    bool useFiles = false;
    QString playFile;
    QString recordFile;
};

} // namespace qv

Q_DECLARE_METATYPE(qv::SipStackConfig)
