#include "service/resolve/AbstractResolveProvider.h"

#include "data/roster/Contact.h"
#include "service/resolve/ResolveService.h"
#include "service/store/registry/Registry.h"

namespace service::provider {

AbstractResolveProvider::AbstractResolveProvider(int priority, QObject* parent)
    : AbstractService(parent)
    , m_resolvePriority(priority)
{ }

AbstractResolveProvider::~AbstractResolveProvider() = default;

void AbstractResolveProvider::init()
{
    AbstractService::init();
    getRegistry()->get<ResolveService>()->addResolveProvider(this);
}

} // namespace service::provider
