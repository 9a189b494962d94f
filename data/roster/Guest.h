#pragma once

#include "data/roster/RosterItem.h"

#include <QSharedPointer>

namespace data {

class ClientState;

// A guest of a group conversation, without an account on the PBX.
// Minimal until the contacts subsystem lands: the fields the roster store keeps.
class Guest : public RosterItem
{
    Q_OBJECT

public:
    ~Guest() override;

    static QSharedPointer<Guest> newShared(const QString& name);

    QSharedPointer<ClientState> clientState() const { return m_clientState; }

    void fromRecord(const QSqlRecord& record) override;

private:
    explicit Guest(const QString& id);

    QSharedPointer<ClientState> m_clientState;
};

} // namespace data
