#pragma once

#include <QString>

namespace platform {

// Whether this desktop session is viewed from another computer, and from which.
struct RemoteSession
{
    bool remote = false;
    // The viewing computer's name as the session knows it; empty when unknown.
    QString clientName;
};

} // namespace platform
