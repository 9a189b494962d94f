#include "service/provider/AppleSearchProvider.h"

namespace service::provider {

AppleSearchProvider::AppleSearchProvider(QObject* parent)
    : AbstractExternalPhonebookSearchProvider(parent)
{ }

AppleSearchProvider::~AppleSearchProvider() = default;

} // namespace service::provider
