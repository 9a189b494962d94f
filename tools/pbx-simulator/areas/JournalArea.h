#pragma once

#include "SimulatorArea.h"
#include "call.pb.h"

#include <QList>
#include <QString>

namespace pbxsim {

// The user's call history on the server: note and label requests are answered with the set
// outcome and, when it is success, reported back as a journal note event; read marks are answered
// and reported back as a journal annotation event. Both are recorded.
class JournalArea : public SimulatorArea
{
public:
    using Outcome = qv::proto::call::CreateJournalNoteResponse::Outcome;

    QString name() const override { return QStringLiteral("journal"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;
    void clearRecord() override;

    void setNoteOutcome(Outcome outcome) { m_outcome = outcome; }
    void setUserName(const QString& name) { m_userName = name; }

    QList<qv::proto::call::JournalNote> notes() const { return m_notes; }
    QList<qv::proto::call::JournalAnnotation> annotations() const { return m_annotations; }

private:
    Outcome m_outcome = qv::proto::call::CreateJournalNoteResponse::OUTCOME_SUCCESS;
    QString m_userName = QStringLiteral("users/user-7");
    QList<qv::proto::call::JournalNote> m_notes;
    QList<qv::proto::call::JournalAnnotation> m_annotations;
};

} // namespace pbxsim
