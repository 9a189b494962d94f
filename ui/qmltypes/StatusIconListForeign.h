#pragma once

#include "data/profile/StatusIconList.h"

#include <QtQml/qqml.h>

// data::profile::StatusIconList as StatusIconList in net.quvera.shell, the status icons that the profile
// controller offers and makes.
struct StatusIconListForeign
{
    Q_GADGET
    QML_FOREIGN(data::profile::StatusIconList)
    QML_NAMED_ELEMENT(StatusIconList)
    QML_UNCREATABLE("Can't create StatusIconList from QML")
};
