/*
 * Holds the three texts of a move request. Set all of them before fillProto runs, because it
 * copies the values as they stand at that moment and checks none of them.
 */
#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::voicemailbox {

// Moves a voicemail message to another folder of its mailbox.
class Move : public Command
{
public:
    Move();

    QString id() const { return m_id; }
    void setId(QString id) { m_id = std::move(id); }
    QString targetfolder() const { return m_targetfolder; }
    void setTargetfolder(QString targetfolder) { m_targetfolder = std::move(targetfolder); }
    QString mailbox() const { return m_mailbox; }
    void setMailbox(QString mailbox) { m_mailbox = std::move(mailbox); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    // An unset text is a null string and goes into the message as an empty one.
    QString m_id;
    QString m_targetfolder;
    QString m_mailbox;
};

} // namespace qv::cmd::voicemailbox
