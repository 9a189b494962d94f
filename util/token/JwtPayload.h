#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace util::token {

// The claims of a compact JWT ("header.payload.signature"), read without any check of the
// signature. No value when the text is no JWT or the payload no JSON (each logged as a warning on
// "util.token"), nor when the payload is JSON but not an object (not logged).
std::optional<QJsonObject> jwtPayload(const QString& jwt);

} // namespace util::token
