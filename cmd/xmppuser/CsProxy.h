#pragma once

#include "cmd/core/ExpandoCommand.h"

namespace qv::proto::legacy {
class CsProxy;
}

namespace qv::cmd::xmppuser {

// The CS proxy addresses, as an attribute bag with "VOIP_MEDIA" and "VOIP_SIP".
class CsProxy : public ExpandoCommand
{
public:
    CsProxy();

    virtual void fillProtoMsg(qv::proto::legacy::CsProxy* message) const;
};

} // namespace qv::cmd::xmppuser
