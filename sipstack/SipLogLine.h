#pragma once

#include <QMetaType>
#include <QString>

namespace qv {

// Levels of the stack's own log, from the most verbose.
enum class SipLogLevel {
    Debug = 0,
    Trace = 1,
    Message = 2,
    Warning = 3,
    Error = 4,
    Fatal = 5,
};

// One line of the stack's log, with secrets (SRTP keys, Authorization headers) already masked.
// A SIP message dump carries the whole message in its text, over several lines.
struct SipLogLine
{
    QString domain;
    SipLogLevel level = SipLogLevel::Message;
    QString text;
    bool messageDump = false;
};

} // namespace qv

Q_DECLARE_METATYPE(qv::SipLogLine)
