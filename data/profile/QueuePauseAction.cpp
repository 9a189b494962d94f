#include "data/profile/QueuePauseAction.h"

namespace data::profile {

QueuePauseAction::QueuePauseAction(data::SignedInUser* account)
    : NamedTargetProfileAction(account, QueuePause, tr("Team pause"),
        tr("Pause in one or more teams, to stop receiving calls"), QStringLiteral("pause"))
{ }

QueuePauseAction::QueuePauseAction(const QueuePauseAction& source, data::SignedInUser* account)
    : NamedTargetProfileAction(source, account)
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
    if (name().isEmpty()) {
        setDisplayName(reason.isEmpty() ? tr("Pause <b>all</b> teams")
                                        : tr("Pause <b>all</b> teams with reason <b>%1</b>").arg(reason));
        return;
    }
    const QString team = targetName(tr("Unknown"));
    setDisplayName(reason.isEmpty() ? tr("Pause team <b>%1</b>").arg(team)
                                    : tr("Pause team <b>%1</b> with reason <b>%2</b>").arg(team, reason));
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
