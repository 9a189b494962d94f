/*
 * Holds five independent texts behind by-value getters and setters and lists them for a
 * description; no setter checks its value or reports a change.
 */
#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::xmppuser {

// A user record; no conversion fills it.
class UserEntry : public Command
{
public:
    UserEntry();

    QString userName() const { return m_userName; }
    // Taken by value and moved in, so a temporary costs no copy; the other setters work the same
    // way.
    void setUserName(QString userName) { m_userName = std::move(userName); }
    QString eventId() const { return m_eventId; }
    void setEventId(QString eventId) { m_eventId = std::move(eventId); }
    QString eventType() const { return m_eventType; }
    void setEventType(QString eventType) { m_eventType = std::move(eventType); }
    QString displayName() const { return m_displayName; }
    void setDisplayName(QString displayName) { m_displayName = std::move(displayName); }
    QString extension() const { return m_extension; }
    void setExtension(QString extension) { m_extension = std::move(extension); }

    void describe(CommandDescription& description) const override;

private:
    // All five start as null texts, for which QString::isEmpty() is true as well.
    QString m_userName;
    QString m_eventId;
    QString m_eventType;
    QString m_displayName;
    QString m_extension;
};

} // namespace qv::cmd::xmppuser
