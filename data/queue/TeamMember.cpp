#include "data/queue/TeamMember.h"

#include "data/queue/TeamPresence.h"

namespace data::queue {

TeamMember::TeamMember(QSharedPointer<RosterUser> member, QObject* parent)
    : QObject(parent)
    , m_member(member)
    , m_memberPresence(new TeamPresence(this))
{ }

TeamMember::~TeamMember() = default;

} // namespace data::queue
