// Fuzzes the simulator's reading of HTTP request heads, which decides who serves a connection. A
// complete head holds only well-formed parts, and every shorter piece of it, as it may arrive from
// the network, is waited for rather than refused.

#include "HttpRequestHead.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool isTokenText(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 32 || u >= 127 || c == ':')
            return false;
    }
    return true;
}

bool hasLineBreak(const QByteArray& text)
{
    return text.contains('\r') || text.contains('\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    pbxsim::HttpRequestHead head;
    if (pbxsim::HttpRequestHead::parse(bytes, &head) != pbxsim::HttpRequestHead::Status::Complete)
        return 0;

    if (!isTokenText(head.method()) || head.target().isEmpty() || hasLineBreak(head.target()))
        std::abort();
    if (!head.target().startsWith(head.path()))
        std::abort();
    for (const auto& [name, value] : head.headers()) {
        if (!isTokenText(name) || hasLineBreak(value) || !head.header(name).contains(value))
            std::abort();
    }
    (void)head.isWebSocketUpgrade();

    const qsizetype end = bytes.indexOf("\r\n\r\n") + 4;
    for (qsizetype cut = 0; cut < end; ++cut) {
        if (pbxsim::HttpRequestHead::parse(bytes.left(cut), nullptr)
            != pbxsim::HttpRequestHead::Status::Incomplete) {
            std::abort();
        }
    }
    return 0;
}
