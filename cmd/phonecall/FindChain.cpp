#include "cmd/phonecall/FindChain.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::phonecall {

FindChain::FindChain()
    : Command(QStringLiteral("phonecall"), QStringLiteral("FindChain"))
{ }

void FindChain::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_findchain();
    wire->set_chain(m_chain.toStdString());
}

void FindChain::describe(CommandDescription& description) const
{
    description.add("chain", m_chain);
}

} // namespace qv::cmd::phonecall
