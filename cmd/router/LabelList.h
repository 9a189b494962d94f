#pragma once

#include "cmd/core/CommandList.h"
#include "cmd/router/Label.h"

namespace qv::cmd::router {

// Labels in the server's order.
class LabelList : public CommandList<Label>
{
public:
    LabelList();

    void describe(CommandDescription& description) const override;
};

} // namespace qv::cmd::router
