#pragma once

#include "data/roster/RosterItem.h"

#include <QSharedPointer>

namespace data {

class ClientState;

// A guest of a group conversation, without an account on the PBX.
class Guest : public RosterItem
{
    Q_OBJECT

public:
    ~Guest() override;

    static QSharedPointer<Guest> newShared(const QString& name);

    QSharedPointer<ClientState> clientState() const { return m_clientState; }
    // Replaces the held object; always notifies, presence included.
    void setClientState(const QSharedPointer<ClientState>& clientState);
    // From the client state, as for users.
    int presence() const override;

    void fromRecord(const QSqlRecord& record) override;

signals:
    void clientStateChanged();

private:
    explicit Guest(const QString& id);

    QSharedPointer<ClientState> m_clientState;
};

} // namespace data
