#pragma once

#include "data/profile/StatusColorList.h"

#include <QtQml/qqml.h>

// data::profile::StatusColorList, the status colours that the profile controller offers, known to the views'
// tools by its properties only.
struct StatusColorListForeign
{
    Q_GADGET
    QML_FOREIGN(data::profile::StatusColorList)
    QML_ANONYMOUS
};
