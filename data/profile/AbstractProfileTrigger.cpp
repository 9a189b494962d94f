#include "data/profile/AbstractProfileTrigger.h"

#include "util/SharedPointerParent.h"

namespace data::profile {

AbstractProfileTrigger::AbstractProfileTrigger(data::SignedInUser* account)
    : QObject(util::qvSharedPointerHolder())
    , m_account(account)
    , m_id(QUuid::createUuid())
{ }

AbstractProfileTrigger::AbstractProfileTrigger(
    const AbstractProfileTrigger& source, data::SignedInUser* account)
    : QObject(util::qvSharedPointerHolder())
    , QEnableSharedFromThis<AbstractProfileTrigger>()
    , m_enabled(source.m_enabled)
    , m_account(account)
    , m_id(source.m_id)
    , m_displayName(source.m_displayName)
{ }

AbstractProfileTrigger::~AbstractProfileTrigger() = default;

void AbstractProfileTrigger::setKind(const QString& title, const QString& description, const QString& icon)
{
    m_title = title;
    m_description = description;
    m_icon = icon;
}

QString AbstractProfileTrigger::plainClassName() const
{
    return QString::fromLatin1(metaObject()->className()).mid(15);
}

QSharedPointer<AbstractProfileTrigger> AbstractProfileTrigger::owningPointer()
{
    QSharedPointer<AbstractProfileTrigger> owner = sharedFromThis();
    return owner ? owner : QSharedPointer<AbstractProfileTrigger>(this);
}

void AbstractProfileTrigger::setDisplayName(const QString& displayName)
{
    if (m_displayName == displayName)
        return;
    m_displayName = displayName;
    Q_EMIT displayNameChanged();
}

void AbstractProfileTrigger::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

} // namespace data::profile
