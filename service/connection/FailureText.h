#pragma once

#include <QCoreApplication>
#include <QString>

namespace service {

// The sentence that tells the user why the PBX refused a request: one for each failure reason of
// the protocol; for a reason without one, the PBX's own message where it is words (text from the
// PBX, shown as it is), not a code such as "FAILURE_PROFILE_CRUD_SERVER_ERROR".
class FailureText
{
    Q_DECLARE_TR_FUNCTIONS(service::FailureText)

public:
    static QString forReason(int reason, const QString& message);
    // An answer of a kind the request does not expect.
    static QString unexpectedAnswer();
};

} // namespace service
