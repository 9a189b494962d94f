// Fuzzes the receive path of the server connection: one frame is decoded as the transport decodes
// it, dropped whole when it does not decode, and otherwise delivered through a listener table to
// typed handlers of many cases, and rendered redacted as complete message logging renders it.
// A delivered message must be exactly the decoded one; its log form must hold no secret text.

#include "proto/Envelope.h"
#include "proto/ServerMessageListener.h"
#include "util/log/Redaction.h"

#include <cstdint>
#include <cstdlib>
#include <google/protobuf/stubs/logging.h>

namespace {

using qv::proto::message::ServerMessage;

struct Sink
{
    int delivered = 0;
    void onMessage(const qv::proto::base::Failure&) { ++delivered; }
    void onMessage(const qv::proto::api::ApiError&) { ++delivered; }
    void onMessage(const qv::proto::api::ApiTokenRefreshEvent& event)
    {
        ++delivered;
        const QString logged = service::redactTokenForLog(QString::fromStdString(event.api_token()));
        if (logged.size() > int(event.api_token().size()) + 16)
            std::abort();
    }
    void onMessage(const qv::proto::api::CreateSessionResponse&) { ++delivered; }
    void onMessage(const qv::proto::event::EventsEvent&) { ++delivered; }
    void onMessage(const qv::proto::event::FastForwardEvent&) { ++delivered; }
    void onMessage(const qv::proto::event::GetEventsResponse&) { ++delivered; }
    void onMessage(const qv::proto::contact::GetContactListResponse&) { ++delivered; }
    void onMessage(const qv::proto::user::GetPinResponse&) { ++delivered; }
};

struct Receiver
{
    Receiver()
    {
        table.addListener<qv::proto::base::Failure, Sink>(ServerMessage::kFailure, &sink);
        table.addListener<qv::proto::api::ApiError, Sink>(ServerMessage::kApiError, &sink);
        table.addListener<qv::proto::api::ApiTokenRefreshEvent, Sink>(
            ServerMessage::kApiTokenRefreshEvent, &sink);
        table.addListener<qv::proto::api::CreateSessionResponse, Sink>(
            ServerMessage::kCreateSessionResponse, &sink);
        table.addListener<qv::proto::event::EventsEvent, Sink>(ServerMessage::kEventsEvent, &sink);
        table.addListener<qv::proto::event::FastForwardEvent, Sink>(ServerMessage::kFastForwardEvent, &sink);
        table.addListener<qv::proto::event::GetEventsResponse, Sink>(
            ServerMessage::kGetEventsResponse, &sink);
        table.addListener<qv::proto::contact::GetContactListResponse, Sink>(
            ServerMessage::kGetContactListResponse, &sink);
        table.addListener<qv::proto::user::GetPinResponse, Sink>(ServerMessage::kGetPinResponse, &sink);
        // Every case reaches the generic handler, which checks the payload against the envelope.
        for (int msgCase = 1; msgCase < 400; ++msgCase) {
            if (ServerMessage::descriptor()->FindFieldByNumber(msgCase))
                table.addListener(
                    ServerMessage::MsgCase(msgCase), [this](const google::protobuf::MessageLite& payload) {
                        if (!current
                            || &payload != &qv::proto::ServerMessageListener::convertMessage(*current))
                            std::abort();
                    });
        }
    }

    Sink sink;
    qv::proto::ServerMessageListener table;
    const ServerMessage* current = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    google::protobuf::SetLogHandler(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Receiver receiver;
    ServerMessage msg;
    const QByteArrayView frame(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!qv::proto::parseEnvelope(frame, msg)) {
        // Dropped whole: nothing of the frame is left to deliver.
        if (msg.ByteSizeLong() != 0)
            std::abort();
        return 0;
    }
    receiver.current = &msg;
    const int before = receiver.sink.delivered;
    receiver.table.handle(msg);
    receiver.current = nullptr;
    if (receiver.sink.delivered - before > 1)
        std::abort();

    // The log form: redacted on a copy, the message itself unchanged.
    const std::string wire = msg.SerializeAsString();
    ServerMessage copy = msg;
    service::redactMessageForLog(copy);
    const std::string text = copy.DebugString();
    if (msg.SerializeAsString() != wire)
        std::abort();
    if (msg.has_getpinresponse() && msg.getpinresponse().pin().size() > 0
        && text.find("pin: \"" + msg.getpinresponse().pin() + "\"") != std::string::npos)
        std::abort();
    (void)qv::proto::messageName(msg);
    return 0;
}
