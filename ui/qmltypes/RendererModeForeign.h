#pragma once

#include "ui/renderer/RendererController.h"

#include <QtQml/qqml.h>

// The renderer modes of ui::RendererController as RendererMode in net.quvera.shell, made by the client only.
struct RendererModeForeign
{
    Q_GADGET
    QML_FOREIGN(ui::RendererController)
    QML_NAMED_ELEMENT(RendererMode)
    QML_UNCREATABLE("It's not possible to create RendererMode instance from QML")
};
