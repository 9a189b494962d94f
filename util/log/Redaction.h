#pragma once

#include <QString>

namespace google::protobuf {
class Message;
}

namespace service {

// Masks secrets and bulky payloads of a message before it is logged: passwords, PINs, SIP peer
// credentials, push secrets, token signatures, user information in URLs, chat texts, file
// descriptions and transcriptions, and bytes fields longer than 10 bytes. Works on any message
// through reflection and changes it in place: callers pass a copy of what they log.
void redactMessageForLog(google::protobuf::Message& message);

// The log form of a compact JWT: "REDACTED:<header>.<payload>.NOSIG", dropping the signature;
// a text without a dot as it is.
QString redactTokenForLog(const QString& token);

// A URL with its user name and password replaced by "REDACTED_USER" and "REDACTED_PW"; any other
// text as it is.
QString redactUrlUserInfo(const QString& url);

// A caller's telephone number for the log: every digit but the last two replaced by "*", so that
// lines about one call can be matched without showing whom the user talks to.
QString maskNumberForLog(const QString& number);

// A person's name for the log: the first letter of each word kept, every other letter replaced by
// "*" ("Bob Baker" gives "B** B****").
QString maskNameForLog(const QString& name);

} // namespace service
