#pragma once

#include "ui/controller/AbstractController.h"

#include <QtQml/qqml.h>

// ui::AbstractController, the base of the controllers, known to the views' tools by its place in
// the class chain only.
struct AbstractControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ui::AbstractController)
    QML_ANONYMOUS
};
