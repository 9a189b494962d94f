#include "areas/ContactArea.h"

namespace pbxsim {

QList<SimulatorArea::ServerMessage> ContactArea::answer(const ClientMessage& message, int)
{
    ServerMessage reply;
    reply.set_id(message.id());
    *reply.mutable_getcontactlistresponse() = m_contactList;
    return { reply };
}

} // namespace pbxsim
