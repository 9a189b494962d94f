/*
 * Named QString values for comparing and building protocol text, with no logic of their own. Each
 * is an inline const variable, so all translation units that include the header use one object,
 * and QStringLiteral keeps the characters in the binary's read-only data. QString comparison is
 * case-sensitive by default, so the exact spelling is part of the value.
 */
#pragma once

#include <QString>

// The words of the legacy server protocol, shared by every component that speaks it.
namespace qv::cmd::constants {

inline const QString ROLE_PHONEBOOKMANAGER = QStringLiteral("ROLE_PHONEBOOKMANAGER");
// The table in WireText.cpp spells the phone state words again with its own literals; a spelling
// changed here does not change there.
inline const QString PHONESTATE_BUSY = QStringLiteral("busy");
inline const QString PHONESTATE_PRECALL = QStringLiteral("precall");
inline const QString PHONESTATE_POSTCALL = QStringLiteral("postcall");
inline const QString PHONESTATE_RINGING = QStringLiteral("ringing");
inline const QString PHONESTATE_HANGUP = QStringLiteral("hangup");
inline const QString PHONESTATE_AVAILABLE = QStringLiteral("available");
inline const QString PHONESTATE_HOLD = QStringLiteral("hold");
inline const QString PHONESTATE_UNHOLD = QStringLiteral("unhold");
inline const QString PHONESTATE_RENAME = QStringLiteral("rename");
inline const QString PHONESTATE_TRANSFER = QStringLiteral("transfer");
inline const QString PHONESTATE_REDIRECT = QStringLiteral("redirect");
inline const QString PHONESTATE_GONE = QStringLiteral("gone");
inline const QString IDENTITY_AUTHROLE = QStringLiteral("db_003use_authrole");
inline const QString IDENTITY_EXTENSION = QStringLiteral("db_009ext_extension");
inline const QString IDENTITY_CALLWAITING = QStringLiteral("db_011acc_callwaiting");
// "hangup", "transfer" and "redirect" are also the texts of phone states, so the text alone does
// not tell a reason from a state; the field it came from must.
inline const QString REASON_NOANSWER = QStringLiteral("noanswer");
inline const QString REASON_HANGUP = QStringLiteral("hangup");
inline const QString REASON_TRANSFER = QStringLiteral("transfer");
inline const QString REASON_REDIRECT = QStringLiteral("redirect");
inline const QString REASON_FROM = QStringLiteral("from");
inline const QString REASON_MAILBOX = QStringLiteral("mailbox");
inline const QString REASON_ELSEWHERE = QStringLiteral("elsewhere");
inline const QString REASON_PICKED = QStringLiteral("picked");
inline const QString SOURCE = QStringLiteral("source");
// The text is the short "dst", while its counterpart above is the full word "source".
inline const QString DESTINATION = QStringLiteral("dst");
inline const QString IDENTITY = QStringLiteral("identity");
inline const QString ALL = QStringLiteral("all");
inline const QString AUTO = QStringLiteral("auto");
inline const QString ALLOW = QStringLiteral("allow");
inline const QString DENY = QStringLiteral("deny");

} // namespace qv::cmd::constants
