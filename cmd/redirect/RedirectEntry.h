/*
 * Stores a redirection record as five independent texts, with accessors and a description. It
 * declares no fillProto override of its own, unlike ModifyOwn, which carries a target into a
 * client message.
 */
#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::redirect {

// A redirection record inside the user information; the server never fills it.
class RedirectEntry : public Command
{
public:
    RedirectEntry();

    QString eventType() const { return m_eventType; }
    void setEventType(QString eventType) { m_eventType = std::move(eventType); }
    QString eventId() const { return m_eventId; }
    void setEventId(QString eventId) { m_eventId = std::move(eventId); }
    QString source() const { return m_source; }
    void setSource(QString source) { m_source = std::move(source); }
    QString target() const { return m_target; }
    void setTarget(QString target) { m_target = std::move(target); }
    QString old() const { return m_old; }
    void setOld(QString old) { m_old = std::move(old); }

    void describe(CommandDescription& description) const override;

private:
    // All five texts start as null strings, for which isEmpty() is true, so an untouched record
    // describes empty values.
    QString m_eventType;
    QString m_eventId;
    QString m_source;
    QString m_target;
    QString m_old;
};

} // namespace qv::cmd::redirect
