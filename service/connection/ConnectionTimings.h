#pragma once

#include "util/net/WebSocketWatchdog.h"

#include <QDateTime>

#include <functional>

namespace service {

// Every time-out and delay of the server connection, and the clock they are measured against.
// The defaults are the production values; tests put in short ones (and a faster clock) so that no
// test waits real minutes.
struct ConnectionTimings
{
    // The authentication POST and the fast-path GET: transfer time-out.
    int authTransferTimeoutMs = 7000;
    // Opening the WebSocket, per attempt (two attempts: through the proxy and direct).
    int openTimeoutMs = 7000;
    util::WebSocketWatchdog::Rhythm watchdogInCall = util::WebSocketWatchdog::defaultInCall;
    util::WebSocketWatchdog::Rhythm watchdogIdle = util::WebSocketWatchdog::defaultIdle;
    // Reconnect after a temporary failure, and from Loss.
    int reconnectMinMs = 15000;
    int reconnectMaxMs = 25000;
    int lossMinMs = 900;
    int lossMaxMs = 1200;
    int offlineToastMs = 60000;
    // The wait after HTTP 429 or 503 without a Retry-After, in seconds.
    int rateLimitMinS = 20;
    int rateLimitMaxS = 50;
    // Request dispatchers: a tick, and the ticks before the time-out (about 31 s in all).
    int dispatcherTickMs = 1000;
    int dispatcherBudget = 30;
    // The longest the handshake or the synchronisation may wait for the server's answers before
    // the connection counts as failed.
    int stageTimeoutMs = 31000;

    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
};

} // namespace service
