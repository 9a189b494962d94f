#pragma once

#include <QString>

namespace testsupport {

// A network namespace of the test program's own, so that it may give this machine further
// addresses without touching the machine's network: they end with the program. enter() must be
// the first thing main() does, before any thread starts (a thread keeps the network it was made
// in); the programs the test starts share the namespace.
class PrivateNetwork
{
public:
    // Enters a new network namespace; false, with a warning, where the program may not (it needs root).
    static bool enter();
    // Brings the loopback device up; the test's loopback servers need it.
    static bool bringUpLoopback();
    // Gives this machine an address ("10.234.0.1/24") on one of a pair of virtual Ethernet devices
    // named after prefix; false, with a warning, on failure.
    static bool addAddress(const QString& prefix, const QString& cidr);
};

} // namespace testsupport
