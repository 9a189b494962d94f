#pragma once

#include "sipstack/SipStackPlugin.h"

#include <QObject>

namespace qv {

// The entry of the liblinphone module: makes LinphoneSipStack objects.
class LinphoneSipStackPlugin : public QObject, public SipStackPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QV_SIPSTACK_PLUGIN_IID)
    Q_INTERFACES(qv::SipStackPlugin)

public:
    SipStack* createStack(QObject* parent) override;
};

} // namespace qv
