#pragma once

#include "data/roster/ClientState.h"
#include "data/roster/RosterItem.h"

#include <QSharedPointer>

namespace data {

// A guest of a group conversation, without an account on the PBX.
class Guest : public RosterItem
{
    Q_OBJECT
    Q_PROPERTY(data::ClientStateQmlProxy clientState READ clientStateQmlProxy NOTIFY clientStateChanged)

public:
    ~Guest() override;

    static QSharedPointer<Guest> newShared(const QString& name);

    QSharedPointer<ClientState> clientState() const { return m_clientState; }
    ClientStateQmlProxy clientStateQmlProxy() const { return ClientStateQmlProxy(m_clientState); }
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
