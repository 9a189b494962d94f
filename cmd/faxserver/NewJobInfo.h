#pragma once

#include "cmd/Command.h"

#include <QString>

namespace qv::cmd::faxserver {

// Hands a fax job to the PBX.
class NewJobInfo : public Command
{
public:
    NewJobInfo();

    QString id() const { return m_id; }
    void setId(const QString& id) { m_id = id; }
    QString fax() const { return m_fax; }
    void setFax(const QString& fax) { m_fax = fax; }
    QString tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }
    QString prefix() const { return m_prefix; }
    void setPrefix(const QString& prefix) { m_prefix = prefix; }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_id;
    QString m_fax;
    QString m_tag;
    QString m_prefix;
};

} // namespace qv::cmd::faxserver
