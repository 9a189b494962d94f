// Fuzzes the frames of the video page into the client: one binary frame goes the way the page
// service takes it (decoded as a page message, dropped when it does not decode, a log line handed
// to the log, anything else handed on with its log form redacted) and on through the web channel's
// transport, which reads the JSON text of web-channel messages. A message handed on must be exactly
// the decoded one; a web-channel message must reach the channel only as a JSON object.

#include "service/video/ChannelAdapter.h"
#include "service/video/VidoraService.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QWebSocket>

#include <cstdint>
#include <cstdlib>

namespace {

struct Receiver
{
    Receiver()
    {
        static int argc = 1;
        static char name[] = "fuzz_vidoraframes";
        static char* argv[] = { name, nullptr };
        static QCoreApplication app(argc, argv);
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false\n*.critical=false"));
        socket = new QWebSocket();
        adapter = new service::ChannelAdapter(&vidora, socket);
        QObject::connect(&vidora, &service::VidoraService::viewMessageReceived,
            [this](const qv::proto::webrtcview::VidoraToClient& message) {
                ++handedOn;
                if (message.SerializeAsString() != expected)
                    std::abort();
                if (message.msg_case() == qv::proto::webrtcview::VidoraToClient::kLogmessage)
                    std::abort();
            });
        QObject::connect(adapter, &QWebChannelAbstractTransport::messageReceived,
            [this](const QJsonObject&, QWebChannelAbstractTransport* transport) {
                ++channelMessages;
                if (transport != adapter)
                    std::abort();
            });
        QObject::connect(&vidora, &service::VidoraService::log,
            [this](const qv::proto::adapter::LogMessage&) { ++logged; });
    }

    service::VidoraService vidora;
    QWebSocket* socket = nullptr;
    service::ChannelAdapter* adapter = nullptr;
    std::string expected;
    int handedOn = 0;
    int channelMessages = 0;
    int logged = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Receiver receiver;
    const QByteArray frame(reinterpret_cast<const char*>(data), qsizetype(size));
    qv::proto::webrtcview::VidoraToClient decoded;
    const bool decodes = decoded.ParseFromArray(frame.constData(), int(frame.size()));
    receiver.expected = decodes ? decoded.SerializeAsString() : std::string();
    const int before = receiver.handedOn + receiver.logged;
    QMetaObject::invokeMethod(
        &receiver.vidora, "onBinaryMessageReceived", Qt::DirectConnection, Q_ARG(QByteArray, frame));
    if ((receiver.handedOn + receiver.logged != before) != decodes)
        std::abort();
    return 0;
}
