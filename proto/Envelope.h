#pragma once

#include "message.pb.h"

#include <QByteArrayView>
#include <QString>

namespace qv::proto {

// The name under which the connection logs a message: the schema name of the
// envelope field of its case, or "UNKOWN MESSAGE (<case>)" when no field has
// that number (no member set, or a member this schema does not know).
QString messageName(const message::ClientMessage& msg);
QString messageName(const message::ServerMessage& msg);

// Decodes one frame. On failure the result is cleared, so that nothing of a
// frame that did not parse can be used; protobuf itself leaves the fields
// decoded before the error set.
bool parseEnvelope(QByteArrayView frame, message::ClientMessage& out);
bool parseEnvelope(QByteArrayView frame, message::ServerMessage& out);

} // namespace qv::proto
