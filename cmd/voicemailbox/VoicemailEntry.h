/*
 * Stores one voicemail message as a set of independent texts. A converter in the voicemailbox
 * conversions creates the content from a server message by setting folder, id and duration; the
 * remaining fields have setters but get no value from that path. Nothing is parsed, checked or
 * derived here, so each getter returns exactly what its setter last received.
 */
#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::voicemailbox {

// One voicemail message as the server reports it; the duration is decimal text.
class VoicemailEntry : public Command
{
public:
    VoicemailEntry();

    QString eventId() const { return m_eventId; }
    void setEventId(QString eventId) { m_eventId = std::move(eventId); }
    QString eventType() const { return m_eventType; }
    void setEventType(QString eventType) { m_eventType = std::move(eventType); }
    QString folder() const { return m_folder; }
    void setFolder(QString folder) { m_folder = std::move(folder); }
    QString id() const { return m_id; }
    void setId(QString id) { m_id = std::move(id); }
    QString file() const { return m_file; }
    void setFile(QString file) { m_file = std::move(file); }
    QString calleridnum() const { return m_calleridnum; }
    void setCalleridnum(QString calleridnum) { m_calleridnum = std::move(calleridnum); }
    // The caller's name, the number and callerid are stored separately; setting one does not
    // update the others.
    QString calleridname() const { return m_calleridname; }
    void setCalleridname(QString calleridname) { m_calleridname = std::move(calleridname); }
    // Returns the text unparsed: a wire value of "42" comes back as "42", so convert it before
    // calculating and allow for an empty text.
    QString duration() const { return m_duration; }
    void setDuration(QString duration) { m_duration = std::move(duration); }
    QString flag() const { return m_flag; }
    void setFlag(QString flag) { m_flag = std::move(flag); }
    QString category() const { return m_category; }
    void setCategory(QString category) { m_category = std::move(category); }
    // Time and date of origin are two separate texts, and neither is converted to a date type or
    // kept in step with the other.
    QString origtime() const { return m_origtime; }
    void setOrigtime(QString origtime) { m_origtime = std::move(origtime); }
    QString origdate() const { return m_origdate; }
    void setOrigdate(QString origdate) { m_origdate = std::move(origdate); }
    QString callerid() const { return m_callerid; }
    void setCallerid(QString callerid) { m_callerid = std::move(callerid); }
    QString callerchan() const { return m_callerchan; }
    void setCallerchan(QString callerchan) { m_callerchan = std::move(callerchan); }
    QString priority() const { return m_priority; }
    void setPriority(QString priority) { m_priority = std::move(priority); }
    QString rdnis() const { return m_rdnis; }
    void setRdnis(QString rdnis) { m_rdnis = std::move(rdnis); }
    QString exten() const { return m_exten; }
    void setExten(QString exten) { m_exten = std::move(exten); }
    QString origmailbox() const { return m_origmailbox; }
    void setOrigmailbox(QString origmailbox) { m_origmailbox = std::move(origmailbox); }

    // The override reports every field below, so an entry filled from the wire shows mostly empty
    // values.
    void describe(CommandDescription& description) const override;

private:
    // Strings default to null, for which isEmpty() is true; an empty field therefore does not tell
    // whether it was never set or was set to an empty text.
    QString m_eventId;
    QString m_eventType;
    QString m_folder;
    QString m_id;
    QString m_file;
    QString m_calleridnum;
    QString m_calleridname;
    QString m_duration;
    QString m_flag;
    QString m_category;
    QString m_origtime;
    QString m_origdate;
    QString m_callerid;
    QString m_callerchan;
    QString m_priority;
    QString m_rdnis;
    QString m_exten;
    QString m_origmailbox;
};

} // namespace qv::cmd::voicemailbox
