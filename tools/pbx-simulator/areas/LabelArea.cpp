#include "areas/LabelArea.h"

namespace pbxsim {

SimulatorArea::ServerMessage LabelArea::labelList() const
{
    ServerMessage reply;
    qv::proto::legacy::LabelList* list = reply.mutable_labellist();
    for (const Label& label : m_labels)
        *list->add_labels() = label;
    return reply;
}

QList<SimulatorArea::ServerMessage> LabelArea::answer(const ClientMessage& message, int)
{
    ++m_requests;
    ServerMessage reply = labelList();
    reply.set_id(message.id());
    return { reply };
}

} // namespace pbxsim
