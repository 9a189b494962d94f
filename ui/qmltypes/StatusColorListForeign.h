#pragma once

#include "data/profile/StatusColorList.h"

#include <QtQml/qqml.h>

// data::profile::StatusColorList as StatusColorList in net.quvera.shell, the status colours that the profile
// controller offers and makes.
struct StatusColorListForeign
{
    Q_GADGET
    QML_FOREIGN(data::profile::StatusColorList)
    QML_NAMED_ELEMENT(StatusColorList)
    QML_UNCREATABLE("Can't create StatusColorList from QML")
};
