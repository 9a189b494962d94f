#include "data/roster/PhoneState.h"

#include "util/SharedPointerParent.h"

namespace data {

PhoneState::PhoneState()
    : QObject(util::qvSharedPointerParent())
{ }

PhoneState::~PhoneState() = default;

QSharedPointer<PhoneState> PhoneState::newShared()
{
    return QSharedPointer<PhoneState>(new PhoneState());
}

void PhoneState::setType(PhoneStateTypeEnum type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged();
}

void PhoneState::setRedirection(const QString& redirection)
{
    if (m_redirection == redirection)
        return;
    m_redirection = redirection;
    emit redirectionChanged();
}

} // namespace data
