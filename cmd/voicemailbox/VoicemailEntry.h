#pragma once

#include "cmd/Command.h"

#include <QString>

namespace qv::cmd::voicemailbox {

// One voicemail message as the server reports it; the duration is decimal text.
class VoicemailEntry : public Command
{
public:
    VoicemailEntry();

    QString eventId() const { return m_eventId; }
    void setEventId(const QString& eventId) { m_eventId = eventId; }
    QString eventType() const { return m_eventType; }
    void setEventType(const QString& eventType) { m_eventType = eventType; }
    QString folder() const { return m_folder; }
    void setFolder(const QString& folder) { m_folder = folder; }
    QString id() const { return m_id; }
    void setId(const QString& id) { m_id = id; }
    QString file() const { return m_file; }
    void setFile(const QString& file) { m_file = file; }
    QString calleridnum() const { return m_calleridnum; }
    void setCalleridnum(const QString& calleridnum) { m_calleridnum = calleridnum; }
    QString calleridname() const { return m_calleridname; }
    void setCalleridname(const QString& calleridname) { m_calleridname = calleridname; }
    QString duration() const { return m_duration; }
    void setDuration(const QString& duration) { m_duration = duration; }
    QString flag() const { return m_flag; }
    void setFlag(const QString& flag) { m_flag = flag; }
    QString category() const { return m_category; }
    void setCategory(const QString& category) { m_category = category; }
    QString origtime() const { return m_origtime; }
    void setOrigtime(const QString& origtime) { m_origtime = origtime; }
    QString origdate() const { return m_origdate; }
    void setOrigdate(const QString& origdate) { m_origdate = origdate; }
    QString callerid() const { return m_callerid; }
    void setCallerid(const QString& callerid) { m_callerid = callerid; }
    QString callerchan() const { return m_callerchan; }
    void setCallerchan(const QString& callerchan) { m_callerchan = callerchan; }
    QString priority() const { return m_priority; }
    void setPriority(const QString& priority) { m_priority = priority; }
    QString rdnis() const { return m_rdnis; }
    void setRdnis(const QString& rdnis) { m_rdnis = rdnis; }
    QString exten() const { return m_exten; }
    void setExten(const QString& exten) { m_exten = exten; }
    QString origmailbox() const { return m_origmailbox; }
    void setOrigmailbox(const QString& origmailbox) { m_origmailbox = origmailbox; }

    void describe(CommandDescription& description) const override;

private:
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
