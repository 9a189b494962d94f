#include "engine/SipLogWriter.h"

#include <QLoggingCategory>

namespace qv {

Q_LOGGING_CATEGORY(lcPjsip, "pjsip")
Q_LOGGING_CATEGORY(lcProtoSip, "proto.sip")

void SipLogWriter::write(const SipLogLine& line)
{
    switch (line.level) {
    case SipLogLevel::Fatal:
    case SipLogLevel::Error:
        qCWarning(lcPjsip).noquote() << line.text;
        return;
    case SipLogLevel::Warning:
    case SipLogLevel::Message:
        if (line.messageDump)
            qCDebug(lcProtoSip).noquote() << line.text;
        else
            qCInfo(lcPjsip).noquote() << line.text;
        return;
    case SipLogLevel::Debug:
    case SipLogLevel::Trace:
        if (line.messageDump)
            qCDebug(lcProtoSip).noquote() << line.text;
        else
            qCDebug(lcPjsip).noquote() << line.text;
        return;
    }
}

} // namespace qv
