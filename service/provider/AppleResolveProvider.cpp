#include "service/provider/AppleResolveProvider.h"

namespace service::provider {

AppleResolveProvider::AppleResolveProvider(QObject* parent)
    : AbstractPbResolveProvider(Priority, parent)
{ }

AppleResolveProvider::~AppleResolveProvider() = default;

} // namespace service::provider
