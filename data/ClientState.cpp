/*
 * Hands out client states through a factory and signals a type only when it really changes.
 */
#include "data/ClientState.h"

#include "util/SharedPointerParent.h"

namespace data {

ClientState::ClientState()
    : QObject(util::qvSharedPointerParent())
{ }

ClientState::~ClientState() = default;

QSharedPointer<ClientState> ClientState::newShared()
{
    // The private constructor rules out QSharedPointer::create(), hence the plain new.
    return QSharedPointer<ClientState>(new ClientState());
}

void ClientState::setType(ClientStateTypeEnum type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged();
}

} // namespace data
