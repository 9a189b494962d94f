#pragma once

#include "ui/viewport/QvViewPortManager.h"

#include <QtQml/qqml.h>

// ui::QvViewPortManager, the search's open entries, known to the views by its properties only
// (net.quvera.contacts).
struct QvViewPortManagerForeign
{
    Q_GADGET
    QML_FOREIGN(ui::QvViewPortManager)
    QML_ANONYMOUS
};
