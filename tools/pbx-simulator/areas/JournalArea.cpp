#include "areas/JournalArea.h"

#include "PbxSimulator.h"

#include <QDateTime>

namespace pbxsim {

QList<SimulatorArea::ClientMessage::MsgCase> JournalArea::cases() const
{
    return { ClientMessage::kCreateJournalNoteRequest, ClientMessage::kUpdateJournalAnnotationRequest };
}

void JournalArea::clearRecord()
{
    m_notes.clear();
    m_annotations.clear();
}

QList<SimulatorArea::ServerMessage> JournalArea::answer(const ClientMessage& message, int)
{
    qv::proto::event::Event event;
    event.set_source(m_userName.toStdString());
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    event.mutable_update_time()->set_seconds(now / 1000);
    event.mutable_update_time()->set_nanos(int(now % 1000) * 1000000);
    ServerMessage reply;
    reply.set_id(message.id());
    if (message.msg_case() == ClientMessage::kCreateJournalNoteRequest) {
        const qv::proto::call::JournalNote& note = message.createjournalnoterequest().note();
        m_notes.append(note);
        reply.mutable_createjournalnoteresponse()->set_outcome(m_outcome);
        if (m_outcome == qv::proto::call::CreateJournalNoteResponse::OUTCOME_SUCCESS) {
            *event.mutable_payload()->mutable_call_journalnote() = note;
            simulator()->pushEvent(event);
        }
        return { reply };
    }
    const qv::proto::call::JournalAnnotation& annotation
        = message.updatejournalannotationrequest().annotation();
    m_annotations.append(annotation);
    reply.mutable_updatejournalannotationresponse();
    *event.mutable_payload()->mutable_call_journalannotation() = annotation;
    simulator()->pushEvent(event);
    return { reply };
}

} // namespace pbxsim
