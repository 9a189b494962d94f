#pragma once

#include <QString>

namespace service {

// The second start's side of the single-instance mailbox: hands a request to the running client.
class IpcClient
{
public:
    // Parses "--exec <command>" from the application's arguments and posts it; the process's exit code.
    static int execCommandline();
    static bool dial(const QString& number);
    static bool activateMainWindow();
};

} // namespace service
