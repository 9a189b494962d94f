#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::journal {

// A call-journal query of the user's own calls; it has no wire form.
class FindOwn : public Command
{
public:
    FindOwn();

    int limit() const { return m_limit; }
    void setLimit(int limit) { m_limit = limit; }
    QString participantNumber() const { return m_participantNumber; }
    void setParticipantNumber(QString participantNumber)
    {
        m_participantNumber = std::move(participantNumber);
    }

    void describe(CommandDescription& description) const override;

private:
    int m_limit = 0;
    QString m_participantNumber;
};

} // namespace qv::cmd::journal
