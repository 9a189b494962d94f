#pragma once

#include <QString>

class QObject;

namespace qv {

class SipStack;

// Makes the softphone's SIP stack. The implementation on liblinphone is a module of its own
// (lib/quvera/ beside the program's bin/, the same place in the build tree), loaded the first time
// a stack is made: a client that never starts the softphone never loads liblinphone and its media
// libraries. $QV_SIPSTACK_MODULE names another file.
class SipStackFactory
{
public:
    // A new stack, owned by the caller; null when the module cannot be loaded (error() tells why).
    static SipStack* create(QObject* parent = nullptr);
    // Why the last create() failed; empty after a success.
    static QString error();
    // The module's file as create() looks for it.
    static QString modulePath();
};

} // namespace qv
