#pragma once

#include "cmd/Command.h"

#include <QString>

namespace qv::cmd::monitor {

// The download of a recording; it has no wire form.
class InitTransfer : public Command
{
public:
    InitTransfer();

    QString recordId() const { return m_recordId; }
    void setRecordId(const QString& recordId) { m_recordId = recordId; }
    QString ruleId() const { return m_ruleId; }
    void setRuleId(const QString& ruleId) { m_ruleId = ruleId; }
    QString file() const { return m_file; }
    void setFile(const QString& file) { m_file = file; }
    QString format() const { return m_format; }
    void setFormat(const QString& format) { m_format = format; }
    QString description() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }
    QString type() const { return m_type; }
    void setType(const QString& type) { m_type = type; }

    void describe(CommandDescription& description) const override;

private:
    QString m_recordId;
    QString m_ruleId;
    QString m_file;
    QString m_format;
    QString m_description;
    QString m_type;
};

} // namespace qv::cmd::monitor
