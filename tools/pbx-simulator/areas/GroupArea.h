#pragma once

#include "SimulatorArea.h"

#include <QStringList>

namespace pbxsim {

// Groups and participants: creations, changes of title, avatar and type, participant additions,
// mutes and deletions are answered with success and recorded with their field masks; a mute and
// a deletion are also pushed as the participant events the server sends.
class GroupArea : public SimulatorArea
{
public:
    QString name() const override { return QStringLiteral("group"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;
    void clearRecord() override { m_record.clear(); }

    // One line per request, in order: "create <title> type=<n> avatar=<bytes>",
    // "update <group> mask=<paths> ...", "add <parent> <contact> muted=<n>",
    // "mute <participant> mask=<paths> muted=<n> until=<seconds>", "delete <participant>".
    QStringList record() const { return m_record; }
    // The number of the next group made.
    void setNextGroupNumber(int number) { m_nextGroup = number; }

private:
    QStringList m_record;
    int m_nextGroup = 100;
};

} // namespace pbxsim
