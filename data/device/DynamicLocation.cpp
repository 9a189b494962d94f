#include "data/device/DynamicLocation.h"

#include "util/SharedPointerParent.h"

namespace data {

DynamicLocation::DynamicLocation() = default;

DynamicLocation::~DynamicLocation() = default;

QSharedPointer<DynamicLocation> DynamicLocation::newShared(const qv::cmd::location::Location& location)
{
    QSharedPointer<DynamicLocation> result(new DynamicLocation);
    result->setParent(util::qvSharedPointerParent());
    result->setLocation(location);
    return result;
}

} // namespace data
