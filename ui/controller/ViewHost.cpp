#include "ui/controller/ViewHost.h"

#include "service/store/registry/Registry.h"

namespace ui {

ViewHost::~ViewHost() = default;

QSharedPointer<ViewHost> ViewHost::of(const service::Registry* registry)
{
    const QList<QSharedPointer<QObject>> services = registry->listServices();
    for (const QSharedPointer<QObject>& service : services) {
        if (QSharedPointer<ViewHost> host = qSharedPointerObjectCast<ViewHost>(service))
            return host;
    }
    qFatal("No service hosts the views");
}

} // namespace ui
