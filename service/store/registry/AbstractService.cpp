#include "service/store/registry/AbstractService.h"

#include "service/store/registry/Registry.h"

namespace service {

AbstractService::AbstractService(QObject* parent)
    : QObject(parent)
{ }

AbstractService::~AbstractService() = default;

void AbstractService::init()
{
    m_initialised = true;
}

void AbstractService::configure() { }

void AbstractService::stop() { }

data::Account* AbstractService::account() const
{
    return m_registry ? m_registry->accountShared().data() : nullptr;
}

} // namespace service
