#pragma once

#include "service/headset/SupportedHeadsets.h"

#include <QtQml/qqml.h>

// service::headset::SupportedHeadsets as SupportedHeadsets in net.quvera.calls.
struct SupportedHeadsetsForeign
{
    Q_GADGET
    QML_FOREIGN(service::headset::SupportedHeadsets)
    QML_NAMED_ELEMENT(SupportedHeadsets)
    QML_UNCREATABLE("It's not possible to create SupportedHeadsets instance from QML")
};
