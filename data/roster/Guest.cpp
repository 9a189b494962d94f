#include "data/roster/Guest.h"

#include "data/ClientState.h"
#include "data/roster/NameUtils.h"

#include <QSqlRecord>

namespace data {

Guest::Guest(const QString& id)
    : RosterItem(id)
    , m_clientState(ClientState::newShared())
{ }

Guest::~Guest() = default;

QSharedPointer<Guest> Guest::newShared(const QString& name)
{
    QSharedPointer<Guest> guest(new Guest(NameUtils::idFromName(name)));
    guest->setName(name);
    return guest;
}

void Guest::fromRecord(const QSqlRecord& record)
{
    RosterItem::fromRecord(record);
    m_clientState->setType(
        static_cast<ClientState::ClientStateTypeEnum>(record.value(QStringLiteral("client_state")).toInt()));
}

} // namespace data
