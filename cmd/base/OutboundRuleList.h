#pragma once

#include "cmd/base/OutboundRule.h"
#include "cmd/core/CommandList.h"

namespace qv::proto::legacy {
class OutboundRuleList;
}

namespace qv::cmd::base {

// The outbound dialling rules of the user.
class OutboundRuleList : public CommandList<OutboundRule>
{
public:
    OutboundRuleList();

    virtual void fillProtoList(qv::proto::legacy::OutboundRuleList* message) const;
    void describe(CommandDescription& description) const override;
};

} // namespace qv::cmd::base
