/*
 * Holds the parameters of the query as they were set, with no checks between them or on their
 * ranges.
 */
#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::journal {

// A call-journal query of another identity; it has no wire form.
class FindByIdentity : public Command
{
public:
    FindByIdentity();

    QString identity() const { return m_identity; }
    void setIdentity(QString identity) { m_identity = std::move(identity); }
    int limit() const { return m_limit; }
    // Zero and negative values are stored as given.
    void setLimit(int limit) { m_limit = limit; }
    QString participantNumber() const { return m_participantNumber; }
    void setParticipantNumber(QString participantNumber)
    {
        m_participantNumber = std::move(participantNumber);
    }

    void describe(CommandDescription& description) const override;

private:
    QString m_identity;
    // Starts at 0, so a limit that was not set cannot be told from one set to 0.
    int m_limit = 0;
    QString m_participantNumber;
};

} // namespace qv::cmd::journal
