/*
 * Carries the user's voicemail box as a value object. fillVoicemailbox sets three of its texts
 * from a legacy message and fillProtoMsg writes the same three back, while the other fields stay
 * local to this object and show up in describe.
 */
#pragma once

#include "cmd/core/Command.h"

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

    // A plain stored flag: setting it starts no action here, and fillProtoMsg does not write it.
    bool save() const { return m_save; }
    void setSave(bool save) { m_save = save; }
    QString eventId() const { return m_eventId; }
    void setEventId(QString eventId) { m_eventId = std::move(eventId); }
    QString eventType() const { return m_eventType; }
    void setEventType(QString eventType) { m_eventType = std::move(eventType); }
    QString mailbox() const { return m_mailbox; }
    void setMailbox(QString mailbox) { m_mailbox = std::move(mailbox); }
    QString name() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }
    // The time stamp is kept as text and passes through unparsed in both directions.
    QString tmstmp() const { return m_tmstmp; }
    void setTmstmp(QString tmstmp) { m_tmstmp = std::move(tmstmp); }
    QString format() const { return m_format; }
    void setFormat(QString format) { m_format = std::move(format); }
    QString email() const { return m_email; }
    void setEmail(QString email) { m_email = std::move(email); }

    // Writes the mailbox, name and time stamp; format and email are not written.
    virtual void fillProtoMsg(qv::proto::legacy::Voicemailbox* message) const;
    void describe(CommandDescription& description) const override;

private:
    bool m_save = false;
    // The event id and type are not written by fillProtoMsg either, so a receiver of the message
    // does not get them.
    QString m_eventId;
    QString m_eventType;
    QString m_mailbox;
    QString m_name;
    QString m_tmstmp;
    QString m_format;
    QString m_email;
};

} // namespace qv::cmd::voicemailbox
