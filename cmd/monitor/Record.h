#pragma once

#include "cmd/core/CommandList.h"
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
    void setRuleId(QString ruleId) { m_ruleId = std::move(ruleId); }
    QString file() const { return m_file; }
    void setFile(QString file) { m_file = std::move(file); }
    QString state() const { return m_state; }
    void setState(QString state) { m_state = std::move(state); }
    QString type() const { return m_type; }
    void setType(QString type) { m_type = std::move(type); }

    void describe(CommandDescription& description) const override;

private:
    qint64 m_duration = 0;
    QString m_ruleId;
    QString m_file;
    QString m_state;
    QString m_type;
};

} // namespace qv::cmd::monitor
