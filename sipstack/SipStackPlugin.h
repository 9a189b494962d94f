#pragma once

#include <QtPlugin>

class QObject;

namespace qv {

class SipStack;

// What a module with an implementation of SipStack offers: a new stack, owned by the caller.
// SipStackFactory loads the module and asks it through this interface.
class SipStackPlugin
{
public:
    virtual ~SipStackPlugin() = default;
    virtual SipStack* createStack(QObject* parent) = 0;
};

} // namespace qv

#define QV_SIPSTACK_PLUGIN_IID "com.quvera.SipStackPlugin/1"
Q_DECLARE_INTERFACE(qv::SipStackPlugin, QV_SIPSTACK_PLUGIN_IID)
