#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::monitor {

// The download of a recording; it has no wire form.
class InitTransfer : public Command
{
public:
    InitTransfer();

    QString recordId() const { return m_recordId; }
    void setRecordId(QString recordId) { m_recordId = std::move(recordId); }
    QString ruleId() const { return m_ruleId; }
    void setRuleId(QString ruleId) { m_ruleId = std::move(ruleId); }
    QString file() const { return m_file; }
    void setFile(QString file) { m_file = std::move(file); }
    QString format() const { return m_format; }
    void setFormat(QString format) { m_format = std::move(format); }
    QString description() const { return m_description; }
    void setDescription(QString description) { m_description = std::move(description); }
    QString type() const { return m_type; }
    void setType(QString type) { m_type = std::move(type); }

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
