#pragma once

#include <functional>

class QObject;

namespace util {

// Runs work in a later turn of the event loop, unless context is destroyed first. It goes through a
// zero-interval timer, not a posted event: the posted events that a posted event posts are delivered
// in the same pass, so a chain of parts posted that way would hold the loop from its timers, its
// sockets and the window's frames until the last part.
void inLaterTurn(QObject* context, std::function<void()> work);

} // namespace util
