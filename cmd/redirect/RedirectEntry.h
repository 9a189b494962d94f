#pragma once

#include "cmd/Command.h"

#include <QString>

namespace qv::cmd::redirect {

// A redirection record inside the user information; the server never fills it.
class RedirectEntry : public Command
{
public:
    RedirectEntry();

    QString eventType() const { return m_eventType; }
    void setEventType(const QString& eventType) { m_eventType = eventType; }
    QString eventId() const { return m_eventId; }
    void setEventId(const QString& eventId) { m_eventId = eventId; }
    QString source() const { return m_source; }
    void setSource(const QString& source) { m_source = source; }
    QString target() const { return m_target; }
    void setTarget(const QString& target) { m_target = target; }
    QString old() const { return m_old; }
    void setOld(const QString& old) { m_old = old; }

    void describe(CommandDescription& description) const override;

private:
    QString m_eventType;
    QString m_eventId;
    QString m_source;
    QString m_target;
    QString m_old;
};

} // namespace qv::cmd::redirect
