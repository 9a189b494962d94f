#pragma once

#include "platform/RemoteSession.h"

namespace platform {

// The remote-desktop facts of this session: the usual variables of remote-desktop servers
// (CLIENTNAME, XRDP_SESSION, X2GO_SESSION) and the Remote and RemoteHost properties of this
// process's logind session on the system bus.
class LogindRemoteSession
{
public:
    static RemoteSession query();
};

} // namespace platform
