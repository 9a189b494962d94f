#include "sipstack/LinphoneSipStackPlugin.h"

#include "sipstack/LinphoneSipStack.h"

namespace qv {

SipStack* LinphoneSipStackPlugin::createStack(QObject* parent)
{
    return new LinphoneSipStack(parent);
}

} // namespace qv
