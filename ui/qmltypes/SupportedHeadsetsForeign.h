#pragma once

#include "ui/headset/SupportedHeadsets.h"

#include <QtQml/qqml.h>

// ui::headset::SupportedHeadsets as SupportedHeadsets in net.quvera.supportedHeadsets.
struct SupportedHeadsetsForeign
{
    Q_GADGET
    QML_FOREIGN(ui::headset::SupportedHeadsets)
    QML_NAMED_ELEMENT(SupportedHeadsets)
    QML_UNCREATABLE("It's not possible to create SupportedHeadsets instance from QML")
};
