#include "data/roster/RosterUser.h"

#include "data/ClientState.h"
#include "data/roster/NameUtils.h"
#include "data/roster/PhoneState.h"

#include <QSqlRecord>

namespace data {

RosterUser::RosterUser(const QString& id)
    : RosterItem(id)
    , m_clientState(ClientState::newShared())
    , m_phoneState(PhoneState::newShared())
{ }

RosterUser::~RosterUser() = default;

QSharedPointer<RosterUser> RosterUser::newShared(const QString& name)
{
    QSharedPointer<RosterUser> user(new RosterUser(NameUtils::idFromName(name)));
    user->setName(name);
    return user;
}

void RosterUser::fromRecord(const QSqlRecord& record)
{
    RosterItem::fromRecord(record);
    m_phoneState->setType(
        static_cast<PhoneState::PhoneStateTypeEnum>(record.value(QStringLiteral("phone_state")).toInt()));
    m_phoneState->setRedirection(record.value(QStringLiteral("redirection")).toString());
    m_clientState->setType(
        static_cast<ClientState::ClientStateTypeEnum>(record.value(QStringLiteral("client_state")).toInt()));
    setLocation(record.value(QStringLiteral("location_name")).toString());
    setActivityDescription(record.value(QStringLiteral("activity_description")).toString());
    setStatusText(record.value(QStringLiteral("status_text")).toString());
    setStatusIcon(record.value(QStringLiteral("status_icon")).toInt());
    setStatusColor(record.value(QStringLiteral("status_color")).toInt());
    setProfileDisplayName(record.value(QStringLiteral("profile_displayName")).toString());
    setPublishIcon(record.value(QStringLiteral("publish_icon")).toBool());
}

} // namespace data
