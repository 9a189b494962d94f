#pragma once

#include <QString>

namespace service {

// The second start's side of the single-instance mailbox: hands a request to the running client.
// A request is delivered when a running client holds the mailbox; without one nothing is posted.
class IpcClient
{
public:
    // Parses "--exec <command>" from the application's arguments and posts it; the process's exit
    // code: 0 when a running client received the request, 1 when none did or the command is not
    // "dial,<number>" (a number that is not empty) or "open". Needs only a QCoreApplication.
    static int execCommandline();
    // Waits up to timeoutMs for a running client's mailbox: a client that has just taken the user
    // directory makes it a moment later. Whether there is one.
    static bool waitForRunningClient(int timeoutMs);
    // Whether a running client received the request.
    static bool dial(const QString& number);
    // Hands a link (tel:, callto:, sip:) as it was given to the running client, which reads the
    // number from it and dials it.
    static bool openLink(const QString& link);
    static bool activateMainWindow();

private:
    static QString decodedNumber(const QString& number);
    // Posts a dial request with the text; whether a running client received it.
    static bool post(const QString& text);
};

} // namespace service
