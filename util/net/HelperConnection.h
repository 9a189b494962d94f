#pragma once

#include <QtGlobal>

namespace util {

// What the client and a helper program it starts agree on for the WebSocket between them, which
// the client serves on 127.0.0.1: the helper finds the connection's token in its environment,
// never on its command line (which every local user can read), and asks for the connection with
// it in the handshake's header; either end refuses frames and messages past the largest size and
// gives a handshake that does not complete up after the handshake time-out.
class HelperConnection
{
public:
    // The environment variable that carries the token to the helper.
    static constexpr const char* tokenVariable = "QV_HELPER_TOKEN";
    // The handshake header that carries it back ("Bearer <token>").
    static constexpr const char* tokenHeader = "Authorization";
    static constexpr const char* tokenScheme = "Bearer ";
    // The helpers' messages are a few hundred bytes at most (the largest, a call partner's name and
    // number, is cut to fit well below this).
    static constexpr quint64 maxMessageSize = 64 * 1024;
    static constexpr int handshakeTimeoutMs = 10000;
};

} // namespace util
