#include "service/provider/AbstractPhonebookSearchProvider.h"

#include "service/provider/PhonebookSearchProvider.h"
#include "service/store/registry/Registry.h"

namespace service::provider {

AbstractPhonebookSearchProvider::~AbstractPhonebookSearchProvider() = default;

void AbstractPhonebookSearchProvider::init()
{
    AbstractService::init();
    getRegistry()->get<PhonebookSearchProvider>()->addSearchProvider(this);
}

} // namespace service::provider
