#pragma once

#include "data/profile/StatusIconList.h"

#include <QtQml/qqml.h>

// data::profile::StatusIconList, the status icons that the profile controller offers, known to the views'
// tools by its properties only.
struct StatusIconListForeign
{
    Q_GADGET
    QML_FOREIGN(data::profile::StatusIconList)
    QML_ANONYMOUS
};
