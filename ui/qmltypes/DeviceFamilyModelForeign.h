#pragma once

#include "ui/followme/DeviceFamilyModel.h"

#include <QtQml/qqml.h>

// ui::DeviceFamilyModel, the kinds of phones and the user's devices a follow-me action changes, known to the
// views by its properties only.
struct DeviceFamilyModelForeign
{
    Q_GADGET
    QML_FOREIGN(ui::DeviceFamilyModel)
    QML_ANONYMOUS
};
