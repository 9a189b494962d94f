#include "data/profile/QueuePauseAction.h"

#include "data/profile/ProfileActionText.h"

namespace data::profile {

QueuePauseAction::QueuePauseAction(data::SignedInUser* account)
    : AbstractProfileAction(account, QueuePause, tr("Team Pause"),
        tr("Pause in one or more teams, to stop receiving calls"), QStringLiteral("pause"))
{ }

QueuePauseAction::QueuePauseAction(const QueuePauseAction& source, data::SignedInUser* account)
    : AbstractProfileAction(source, account)
    , m_name(source.m_name)
    , m_reason(source.m_reason)
{ }

QueuePauseAction::~QueuePauseAction() = default;

AbstractProfileAction* QueuePauseAction::clone(data::SignedInUser* account)
{
    return new QueuePauseAction(*this, account);
}

void QueuePauseAction::generateDisplayName()
{
    // The reason is the user's own text: escaped, as the team's name, for the rich-text line.
    const QString reason = m_reason.toHtmlEscaped();
    if (m_name.isEmpty()) {
        setDisplayName(reason.isEmpty() ? tr("Pause <b>all</b> teams")
                                        : tr("Pause <b>all</b> teams with reason <b>%1</b>").arg(reason));
        return;
    }
    const QString team = ProfileActionText::rosterName(account(), m_name, QStringLiteral("Unknown"));
    setDisplayName(reason.isEmpty() ? tr("Pause team <b>%1</b>").arg(team)
                                    : tr("Pause team <b>%1</b> with reason <b>%2</b>").arg(team, reason));
}

void QueuePauseAction::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT profileActionChanged();
    Q_EMIT nameChanged();
}

void QueuePauseAction::setReason(const QString& reason)
{
    if (m_reason == reason)
        return;
    m_reason = reason;
    Q_EMIT profileActionChanged();
    Q_EMIT reasonChanged();
}

} // namespace data::profile
