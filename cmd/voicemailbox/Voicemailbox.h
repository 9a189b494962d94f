#pragma once

#include "cmd/Command.h"

#include <QString>

namespace qv::proto::legacy {
class Voicemailbox;
}

namespace qv::cmd::voicemailbox {

// The user's voicemail box, inside the user information.
class Voicemailbox : public Command
{
public:
    Voicemailbox();

    bool save() const { return m_save; }
    void setSave(bool save) { m_save = save; }
    QString eventId() const { return m_eventId; }
    void setEventId(const QString& eventId) { m_eventId = eventId; }
    QString eventType() const { return m_eventType; }
    void setEventType(const QString& eventType) { m_eventType = eventType; }
    QString mailbox() const { return m_mailbox; }
    void setMailbox(const QString& mailbox) { m_mailbox = mailbox; }
    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QString tmstmp() const { return m_tmstmp; }
    void setTmstmp(const QString& tmstmp) { m_tmstmp = tmstmp; }
    QString format() const { return m_format; }
    void setFormat(const QString& format) { m_format = format; }
    QString email() const { return m_email; }
    void setEmail(const QString& email) { m_email = email; }

    // Writes the mailbox, name and time stamp; format and email are not written.
    virtual void fillProtoMsg(qv::proto::legacy::Voicemailbox* message) const;
    void describe(CommandDescription& description) const override;

private:
    bool m_save = false;
    QString m_eventId;
    QString m_eventType;
    QString m_mailbox;
    QString m_name;
    QString m_tmstmp;
    QString m_format;
    QString m_email;
};

} // namespace qv::cmd::voicemailbox
