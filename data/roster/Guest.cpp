/*
 * Gives a guest its presence through a held client state object. The constructor and setter both
 * put a default object in place of null, so presence() can dereference it unchecked.
 */
#include "data/roster/Guest.h"

#include "data/roster/ClientState.h"
#include "data/roster/NameUtils.h"
#include "util/sql/SqlRecordValue.h"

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

void Guest::setClientState(const QSharedPointer<ClientState>& clientState)
{
    // The swap comes before both notifications, so listeners that call presence() read the new
    // object.
    m_clientState = clientState ? clientState : ClientState::newShared();
    emit clientStateChanged();
    notifyPresenceChanged();
}

int Guest::presence() const
{
    return m_clientState->presence();
}

void Guest::fromRecord(const QSqlRecord& record)
{
    RosterItem::fromRecord(record);
    const QSharedPointer<ClientState> client = ClientState::newShared();
    // Set before the object is handed over, so a single swap announces the recorded state.
    client->setType(static_cast<ClientState::ClientStateTypeEnum>(
        util::sqlRecordValue(record, QStringLiteral("client_state")).toInt()));
    setClientState(client);
}

} // namespace data
