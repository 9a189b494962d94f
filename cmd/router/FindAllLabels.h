#pragma once

#include "cmd/core/Command.h"

namespace qv::cmd::router {

// Asks for the catalogue of all labels; the answer is a LabelList.
class FindAllLabels : public Command
{
public:
    FindAllLabels();

    void fillProto(qv::proto::message::ClientMessage& message) const override;
};

} // namespace qv::cmd::router
