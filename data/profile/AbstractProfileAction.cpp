#include "data/profile/AbstractProfileAction.h"

#include "util/SharedPointerParent.h"

#include <QMetaObject>

namespace data::profile {

AbstractProfileAction::AbstractProfileAction(data::SignedInUser* account, ActionType type,
    const QString& title, const QString& description, const QString& icon)
    : QObject(util::qvSharedPointerHolder())
    , m_id(QUuid::createUuid())
    , m_type(type)
    , m_title(title)
    , m_description(description)
    , m_icon(icon)
    , m_account(account)
{ }

AbstractProfileAction::AbstractProfileAction(const AbstractProfileAction& source, data::SignedInUser* account)
    : QObject(util::qvSharedPointerHolder())
    , QEnableSharedFromThis<AbstractProfileAction>()
    , m_id(source.m_id)
    , m_displayName(source.m_displayName)
    , m_active(source.m_active)
    , m_activateAction(source.m_activateAction)
    , m_type(source.m_type)
    , m_title(source.m_title)
    , m_description(source.m_description)
    , m_icon(source.m_icon)
    , m_account(account)
{ }

AbstractProfileAction::~AbstractProfileAction() = default;

QString AbstractProfileAction::plainClassName() const
{
    return QString::fromLatin1(metaObject()->className()).mid(15);
}

QSharedPointer<AbstractProfileAction> AbstractProfileAction::owningPointer()
{
    QSharedPointer<AbstractProfileAction> owner = sharedFromThis();
    return owner ? owner : QSharedPointer<AbstractProfileAction>(this);
}

void AbstractProfileAction::setDisplayName(const QString& displayName)
{
    if (m_displayName == displayName)
        return;
    m_displayName = displayName;
    Q_EMIT displayNameChanged();
}

void AbstractProfileAction::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT profileActionChanged();
    Q_EMIT activeChanged();
}

void AbstractProfileAction::setActivateAction(bool activateAction)
{
    if (m_activateAction == activateAction)
        return;
    m_activateAction = activateAction;
    Q_EMIT activateActionChanged();
}

} // namespace data::profile
