#pragma once

#include "cmd/Command.h"

#include <QString>

namespace qv::cmd::xmppuser {

// A user record; no conversion fills it.
class UserEntry : public Command
{
public:
    UserEntry();

    QString userName() const { return m_userName; }
    void setUserName(const QString& userName) { m_userName = userName; }
    QString eventId() const { return m_eventId; }
    void setEventId(const QString& eventId) { m_eventId = eventId; }
    QString eventType() const { return m_eventType; }
    void setEventType(const QString& eventType) { m_eventType = eventType; }
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString& displayName) { m_displayName = displayName; }
    QString extension() const { return m_extension; }
    void setExtension(const QString& extension) { m_extension = extension; }

    void describe(CommandDescription& description) const override;

private:
    QString m_userName;
    QString m_eventId;
    QString m_eventType;
    QString m_displayName;
    QString m_extension;
};

} // namespace qv::cmd::xmppuser
