#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::voicemailbox {

// Asks for the current state of one voicemail message; the answer is a VoicemailEntry.
class Find : public Command
{
public:
    Find();

    QString id() const { return m_id; }
    void setId(QString id) { m_id = std::move(id); }
    QString mailbox() const { return m_mailbox; }
    void setMailbox(QString mailbox) { m_mailbox = std::move(mailbox); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_id;
    QString m_mailbox;
};

} // namespace qv::cmd::voicemailbox
