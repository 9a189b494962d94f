#include "data/profile/QueueUnpauseAction.h"

#include "data/profile/ProfileActionText.h"

namespace data::profile {

QueueUnpauseAction::QueueUnpauseAction(data::SignedInUser* account)
    : AbstractProfileAction(account, QueueUnpause, tr("Team Unpause"),
        tr("Unpause in one or more teams, to starte receiving calls again"), QStringLiteral("play_arrow"))
{ }

QueueUnpauseAction::QueueUnpauseAction(const QueueUnpauseAction& source, data::SignedInUser* account)
    : AbstractProfileAction(source, account)
    , m_name(source.m_name)
{ }

QueueUnpauseAction::~QueueUnpauseAction() = default;

AbstractProfileAction* QueueUnpauseAction::clone(data::SignedInUser* account)
{
    return new QueueUnpauseAction(*this, account);
}

void QueueUnpauseAction::generateDisplayName()
{
    if (m_name.isEmpty())
        setDisplayName(tr("Unpause <b>all</b> teams"));
    else
        setDisplayName(tr("Unpause team <b>%1</b>")
                           .arg(ProfileActionText::rosterName(account(), m_name, QStringLiteral("Unknown"))));
}

void QueueUnpauseAction::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT profileActionChanged();
    Q_EMIT nameChanged();
}

} // namespace data::profile
