#pragma once

#include "cmd/core/CommandList.h"
#include "cmd/phonecall/PhonecallRecord.h"

namespace qv::cmd::phonecall {

// The records of one call chain, in the server's order.
class PhonecallRecordList : public CommandList<PhonecallRecord>
{
public:
    PhonecallRecordList();

    void describe(CommandDescription& description) const override;
};

} // namespace qv::cmd::phonecall
