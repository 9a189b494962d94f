#pragma once

#include <QtGlobal>

namespace util {

// What the client and a helper program it starts agree on for the WebSocket between them, which
// the client serves on 127.0.0.1: the helper finds the connection's token in its environment,
// never on its command line (which every local user can read), and asks for the connection with
// it in the handshake's header.
class HelperConnection
{
public:
    // The environment variable that carries the token to the helper.
    static constexpr const char* tokenVariable = "QV_HELPER_TOKEN";
    // The handshake header that carries it back ("Bearer <token>").
    static constexpr const char* tokenHeader = "Authorization";
    static constexpr const char* tokenScheme = "Bearer ";
};

} // namespace util
