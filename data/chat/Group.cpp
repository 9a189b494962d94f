#include "data/chat/Group.h"

#include "data/Account.h"
#include "data/chat/ParticipantListModel.h"
#include "data/roster/NameUtils.h"

#include <QSqlRecord>

namespace data {

Group::Group(const QString& id)
    : RosterItem(id)
    , m_participants(new ParticipantListModel(this))
{ }

Group::~Group() = default;

// The group belongs to its shared pointers alone: the account is no QObject parent of it, which
// would delete it under a holder when the account goes.
QSharedPointer<Group> Group::newShared(const QString& name, Account* account)
{
    Q_UNUSED(account)
    QSharedPointer<Group> group(new Group(NameUtils::idFromName(name)));
    group->setName(name);
    return group;
}

void Group::fromRecord(const QSqlRecord& record)
{
    RosterItem::fromRecord(record);
    setDescription(record.value(QStringLiteral("description")).toString());
    setMutedUntil(
        QDateTime::fromMSecsSinceEpoch(record.value(QStringLiteral("muted")).toLongLong(), Qt::UTC));
    setUuid(record.value(QStringLiteral("group_uuid")).toString());
    setPin(record.value(QStringLiteral("group_pin")).toString());
    setType(record.value(QStringLiteral("group_type")).toInt());
    setPublicUrl(QUrl(record.value(QStringLiteral("public_group_url")).toString()));
}

void Group::setGroupState(GroupState state)
{
    if (m_groupState == state)
        return;
    m_groupState = state;
    emit groupStateChanged();
}

} // namespace data
