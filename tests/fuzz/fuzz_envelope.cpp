// Fuzzes the decoding of both envelopes and the naming of their cases.
// A frame that decodes must encode and decode again to the same name; a frame
// that does not decode must leave nothing behind.

#include "proto/Envelope.h"

#include <cstdint>
#include <cstdlib>
#include <google/protobuf/stubs/logging.h>

namespace {

template<typename Envelope>
void check(QByteArrayView frame)
{
    Envelope msg;
    if (!qv::proto::parseEnvelope(frame, msg)) {
        if (msg.ByteSizeLong() != 0 || msg.msg_case() != 0)
            std::abort();
        return;
    }
    const QString name = qv::proto::messageName(msg);
    if (name.isEmpty())
        std::abort();

    const std::string again = msg.SerializeAsString();
    Envelope decoded;
    if (!qv::proto::parseEnvelope(QByteArrayView(again.data(), qsizetype(again.size())), decoded))
        std::abort();
    if (decoded.id() != msg.id() || decoded.msg_case() != msg.msg_case()
        || qv::proto::messageName(decoded) != name)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Invalid UTF-8 is an expected input; keep protobuf's error lines out of the run.
    google::protobuf::SetLogHandler(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView frame(data, qsizetype(size));
    check<qv::proto::message::ServerMessage>(frame);
    check<qv::proto::message::ClientMessage>(frame);
    return 0;
}
