/*
 * Copies two texts as UTF-8 into the setdatevdata member of a ClientMessage and lists the same two
 * for the description.
 */
#include "cmd/datev/SetDatevData.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::datev {

SetDatevData::SetDatevData()
    : Command(QStringLiteral("datev"), QStringLiteral("SetDatevData"))
{ }

void SetDatevData::fillProto(qv::proto::message::ClientMessage& message) const
{
    // The mutable accessor makes the member present, even when both texts are empty.
    auto* wire = message.mutable_setdatevdata();
    wire->set_channel(m_channel.toStdString());
    wire->set_calldata(m_callData.toStdString());
}

void SetDatevData::describe(CommandDescription& description) const
{
    description.add("channel", m_channel);
    description.add("callData", m_callData);
}

} // namespace qv::cmd::datev
