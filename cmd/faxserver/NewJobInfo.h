/*
 * Holds four independent texts until fillProto copies them into a client message. Nothing is
 * checked, and a field that was not set goes out empty.
 */
#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::faxserver {

// Hands a fax job to the PBX.
class NewJobInfo : public Command
{
public:
    NewJobInfo();

    QString id() const { return m_id; }
    void setId(QString id) { m_id = std::move(id); }
    QString fax() const { return m_fax; }
    void setFax(QString fax) { m_fax = std::move(fax); }
    // Sent as the wire field "tag"; it has nothing to do with cmdTagName(), which identifies the
    // command class.
    QString tag() const { return m_tag; }
    void setTag(QString tag) { m_tag = std::move(tag); }
    QString prefix() const { return m_prefix; }
    void setPrefix(QString prefix) { m_prefix = std::move(prefix); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_id;
    QString m_fax;
    QString m_tag;
    QString m_prefix;
};

} // namespace qv::cmd::faxserver
