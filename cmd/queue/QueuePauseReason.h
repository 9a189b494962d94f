#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::queue {

// A reason an agent may give for a pause.
class QueuePauseReason : public Command
{
public:
    QueuePauseReason();

    int code() const { return m_code; }
    void setCode(int code) { m_code = code; }
    QString reason() const { return m_reason; }
    void setReason(QString reason) { m_reason = std::move(reason); }

    void describe(CommandDescription& description) const override;

private:
    int m_code = 0;
    QString m_reason;
};

} // namespace qv::cmd::queue
