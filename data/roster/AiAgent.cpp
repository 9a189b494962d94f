#include "data/roster/AiAgent.h"

#include "data/roster/NameUtils.h"

namespace data {

AiAgent::AiAgent(const QString& id)
    : RosterItem(id, Kind::AiAgent)
{ }

AiAgent::~AiAgent() = default;

QSharedPointer<AiAgent> AiAgent::newShared(const QString& name)
{
    QSharedPointer<AiAgent> agent(new AiAgent(NameUtils::idFromName(name)));
    agent->setName(name);
    return agent;
}

} // namespace data
