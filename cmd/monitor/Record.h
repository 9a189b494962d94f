#pragma once

#include "cmd/CommandList.h"
#include "cmd/monitor/AudioFile.h"

#include <QString>

namespace qv::cmd::monitor {

// One recording with its audio files.
class Record : public CommandList<AudioFile>
{
public:
    Record();

    qint64 duration() const { return m_duration; }
    void setDuration(qint64 duration) { m_duration = duration; }
    QString ruleId() const { return m_ruleId; }
    void setRuleId(const QString& ruleId) { m_ruleId = ruleId; }
    QString file() const { return m_file; }
    void setFile(const QString& file) { m_file = file; }
    QString state() const { return m_state; }
    void setState(const QString& state) { m_state = state; }
    QString type() const { return m_type; }
    void setType(const QString& type) { m_type = type; }

    void describe(CommandDescription& description) const override;

private:
    qint64 m_duration = 0;
    QString m_ruleId;
    QString m_file;
    QString m_state;
    QString m_type;
};

} // namespace qv::cmd::monitor
