#pragma once

#include "sipstack/SipLogLine.h"

namespace qv {

// Hands the SIP stack's log lines to Qt's logging: the stack's own lines to "pjsip", its dumps of
// SIP messages to "proto.sip". The lines arrive masked (no SRTP key, no credentials).
class SipLogWriter
{
public:
    // Stack errors and fatal errors: warnings in "pjsip" (also a dump). Warnings and messages:
    // info in "pjsip". Message dumps: debug in "proto.sip". Debug and trace lines: debug in
    // "pjsip". A line goes out only when its category is enabled for its level.
    static void write(const SipLogLine& line);
};

} // namespace qv
