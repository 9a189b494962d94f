#pragma once

#include "SimulatorArea.h"
#include "call.pb.h"
#include "legacy.pb.h"

#include <QList>
#include <QString>

namespace pbxsim {

// The user's call history on the server: note and label requests are answered with the set
// outcome and, when it is success, reported back as a journal note event; read marks are answered
// and reported back as a journal annotation event. Both are recorded. The label catalogue is
// served as set.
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
    void setLabelCatalogue(const QList<qv::proto::legacy::Label>& labels) { m_catalogue = labels; }
    int catalogueRequests() const { return m_catalogueRequests; }
    // The catalogue sent unasked, as the PBX does when it changes.
    void pushLabelCatalogue();

    QList<qv::proto::call::JournalNote> notes() const { return m_notes; }
    QList<qv::proto::call::JournalAnnotation> annotations() const { return m_annotations; }

private:
    Outcome m_outcome = qv::proto::call::CreateJournalNoteResponse::OUTCOME_SUCCESS;
    QString m_userName = QStringLiteral("users/user-7");
    QList<qv::proto::call::JournalNote> m_notes;
    QList<qv::proto::call::JournalAnnotation> m_annotations;
    QList<qv::proto::legacy::Label> m_catalogue;
    int m_catalogueRequests = 0;
};

} // namespace pbxsim
