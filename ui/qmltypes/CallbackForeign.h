#pragma once

#include "util/ui/Callback.h"

#include <QtQml/qqml.h>

// util::ui::Callback as Callback in net.quvera.calls, made by the views.
struct CallbackForeign
{
    Q_GADGET
    QML_FOREIGN(util::ui::Callback)
    QML_NAMED_ELEMENT(Callback)
};
