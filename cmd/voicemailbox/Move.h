#pragma once

#include "cmd/Command.h"

#include <QString>

namespace qv::cmd::voicemailbox {

// Moves a voicemail message to another folder of its mailbox.
class Move : public Command
{
public:
    Move();

    QString id() const { return m_id; }
    void setId(const QString& id) { m_id = id; }
    QString targetfolder() const { return m_targetfolder; }
    void setTargetfolder(const QString& targetfolder) { m_targetfolder = targetfolder; }
    QString mailbox() const { return m_mailbox; }
    void setMailbox(const QString& mailbox) { m_mailbox = mailbox; }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_id;
    QString m_targetfolder;
    QString m_mailbox;
};

} // namespace qv::cmd::voicemailbox
