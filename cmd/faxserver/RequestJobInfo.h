/*
 * A plain holder of four texts: the setters move their by-value argument into place, and the
 * getters return copies that share the data. Fields that were not set read as null strings.
 */
#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::faxserver {

// Details of a fax job; it has no wire form.
class RequestJobInfo : public Command
{
public:
    RequestJobInfo();

    // A text, as in CancelJob and NewJobInfo, so it passes between them without conversion.
    QString id() const { return m_id; }
    void setId(QString id) { m_id = std::move(id); }
    QString title() const { return m_title; }
    void setTitle(QString title) { m_title = std::move(title); }
    QString osUser() const { return m_osUser; }
    void setOsUser(QString osUser) { m_osUser = std::move(osUser); }
    QString jid() const { return m_jid; }
    void setJid(QString jid) { m_jid = std::move(jid); }

    void describe(CommandDescription& description) const override;

private:
    QString m_id;
    QString m_title;
    QString m_osUser;
    QString m_jid;
};

} // namespace qv::cmd::faxserver
