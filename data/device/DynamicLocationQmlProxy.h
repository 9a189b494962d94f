#pragma once

#include "data/device/DynamicLocation.h"

#include <QMetaType>

namespace data {

// Hands a location to QML as a copyable value that keeps it alive; the views reach the object through
// `item`, null for an empty proxy.
class DynamicLocationQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::DynamicLocation* item READ item CONSTANT FINAL)

public:
    DynamicLocationQmlProxy();
    explicit DynamicLocationQmlProxy(const DynamicLocationPtr& location);

    DynamicLocation* item() const { return m_location.data(); }
    DynamicLocationPtr shared() const { return m_location; }

private:
    DynamicLocationPtr m_location;
};

} // namespace data

Q_DECLARE_METATYPE(data::DynamicLocationQmlProxy)
