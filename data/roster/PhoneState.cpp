/*
 * Creates telephone states, which start offline and exist only behind shared pointers because the
 * constructor is private, and signals changes to their type and redirection.
 */
#include "data/roster/PhoneState.h"

#include "util/SharedPointerParent.h"

namespace data {

PhoneState::PhoneState()
    : QObject(util::qvSharedPointerHolder())
{ }

PhoneState::~PhoneState() = default;

QSharedPointer<PhoneState> PhoneState::newShared()
{
    return QSharedPointer<PhoneState>(new PhoneState());
}

// Always notifies, also when the type is unchanged.
void PhoneState::setType(PhoneStateTypeEnum type)
{
    m_type = type;
    emit typeChanged();
}

void PhoneState::setRedirection(const QString& redirection)
{
    // Unlike setType, an equal value emits nothing here.
    if (m_redirection == redirection)
        return;
    m_redirection = redirection;
    emit redirectionChanged();
}

} // namespace data
