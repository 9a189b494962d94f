#include "data/roster/ClientState.h"

#include "util/SharedPointerParent.h"

namespace data {

ClientState::ClientState()
    : QObject(util::qvSharedPointerHolder())
{ }

ClientState::~ClientState() = default;

QSharedPointer<ClientState> ClientState::newShared()
{
    return QSharedPointer<ClientState>(new ClientState());
}

void ClientState::setType(ClientStateTypeEnum type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged();
}

int ClientState::presence() const
{
    switch (m_type) {
    case AvailableOnDesktop:
    case AvailableOnMobile:
    case AvailableOnWeb:
        return 0;
    case Abandoned:
        return 1;
    case Standby:
        return 3;
    default:
        return 4;
    }
}

} // namespace data
