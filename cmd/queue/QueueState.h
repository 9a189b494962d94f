/*
 * Bundles a queue's identity with three list commands, so that its calls, members and pause
 * reasons travel as one object. The lists are held by value: setters copy a list in and getters
 * copy it out. Each part is replaced as a whole and independently of the others.
 */
#pragma once

#include "cmd/core/Command.h"
#include "cmd/queue/QueueCallEntryList.h"
#include "cmd/queue/QueueMemberStates.h"
#include "cmd/queue/QueuePauseReasonList.h"

#include <QString>

namespace qv::cmd::queue {

// The whole state of a queue: waiting calls, member states and pause reasons.
class QueueState : public Command
{
public:
    QueueState();

    QString jid() const { return m_jid; }
    void setJid(QString jid) { m_jid = std::move(jid); }
    QString name() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }
    // Returns a copy, so appending to the result leaves this state unchanged; pass the changed
    // list to the setter to store it.
    QueueCallEntryList queueCallEntryList() const { return m_queueCallEntryList; }
    void setQueueCallEntryList(const QueueCallEntryList& queueCallEntryList)
    {
        m_queueCallEntryList = queueCallEntryList;
    }
    QueueMemberStates queueMemberStates() const { return m_queueMemberStates; }
    void setQueueMemberStates(const QueueMemberStates& queueMemberStates)
    {
        m_queueMemberStates = queueMemberStates;
    }
    QueuePauseReasonList queuePauseReasonList() const { return m_queuePauseReasonList; }
    void setQueuePauseReasonList(const QueuePauseReasonList& queuePauseReasonList)
    {
        m_queuePauseReasonList = queuePauseReasonList;
    }

    void describe(CommandDescription& description) const override;

private:
    QString m_jid;
    QString m_name;
    // Being values, the parts are never null; a new state holds three default-constructed lists.
    QueueCallEntryList m_queueCallEntryList;
    QueueMemberStates m_queueMemberStates;
    QueuePauseReasonList m_queuePauseReasonList;
};

} // namespace qv::cmd::queue
