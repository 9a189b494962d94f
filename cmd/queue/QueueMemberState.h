/*
 * Carries one queue membership as a value object that setters fill field by field. The content
 * leaves through fillProtoMsg, which writes into a legacy protobuf message supplied by the caller,
 * and through describe. QueueMemberStates keeps a list of these objects and calls fillProtoMsg on
 * each element. No setter checks its value or touches another field, so a pause reason can remain
 * while paused is false.
 */
#pragma once

#include "cmd/core/Command.h"
#include "cmd/phonebook/PhonebookEntry.h"

#include <QString>

namespace qv::proto::legacy {
// The forward declaration is enough for a pointer parameter and spares includers the generated
// protobuf header.
class QueueMemberState;
}

namespace qv::cmd::queue {

// The user's membership in a queue: logged in, paused and why.
class QueueMemberState : public Command
{
public:
    QueueMemberState();

    QString agent() const { return m_agent; }
    void setAgent(QString agent) { m_agent = std::move(agent); }
    QString queue() const { return m_queue; }
    void setQueue(QString queue) { m_queue = std::move(queue); }
    bool dynamic() const { return m_dynamic; }
    void setDynamic(bool dynamic) { m_dynamic = dynamic; }
    bool loggedin() const { return m_loggedin; }
    void setLoggedin(bool loggedin) { m_loggedin = loggedin; }
    bool paused() const { return m_paused; }
    void setPaused(bool paused) { m_paused = paused; }
    QString eventType() const { return m_eventType; }
    void setEventType(QString eventType) { m_eventType = std::move(eventType); }
    QString eventId() const { return m_eventId; }
    void setEventId(QString eventId) { m_eventId = std::move(eventId); }
    QString pauseReason() const { return m_pauseReason; }
    void setPauseReason(QString pauseReason) { m_pauseReason = std::move(pauseReason); }
    phonebook::PhonebookEntry phonebookEntry() const { return m_phonebookEntry; }
    void setPhonebookEntry(const phonebook::PhonebookEntry& phonebookEntry)
    {
        m_phonebookEntry = phonebookEntry;
    }
    // Hands out the member itself, so edits take effect without a setter call, while
    // phonebookEntry() returns a copy. The reference is valid only as long as this object lives.
    phonebook::PhonebookEntry& phonebookEntryRef() { return m_phonebookEntry; }

    // The phonebook entry is always written, also when it is empty.
    virtual void fillProtoMsg(qv::proto::legacy::QueueMemberState* message) const;
    void describe(CommandDescription& description) const override;

private:
    QString m_agent;
    QString m_queue;
    // A new state starts as not dynamic, logged out and not paused.
    bool m_dynamic = false;
    bool m_loggedin = false;
    bool m_paused = false;
    QString m_eventType;
    QString m_eventId;
    QString m_pauseReason;
    phonebook::PhonebookEntry m_phonebookEntry;
};

} // namespace qv::cmd::queue
