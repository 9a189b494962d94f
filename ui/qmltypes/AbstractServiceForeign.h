#pragma once

#include "service/store/registry/AbstractService.h"

#include <QtQml/qqml.h>

// service::AbstractService, the base of the controllers' base, known to the views' tools by its
// place in the class chain only.
struct AbstractServiceForeign
{
    Q_GADGET
    QML_FOREIGN(service::AbstractService)
    QML_ANONYMOUS
};
