#pragma once

#include "ui/theme/QuveraTheme.h"

#include <QtQml/qqml.h>

// ui::QuveraTheme as Quvera in net.quvera.theme, made by the client only.
struct QuveraForeign
{
    Q_GADGET
    QML_FOREIGN(ui::QuveraTheme)
    QML_NAMED_ELEMENT(Quvera)
    QML_UNCREATABLE("Can't create Instance from Quvera Theme. Please use 'QuveraTheme' or 'Quvera' instances")
};
