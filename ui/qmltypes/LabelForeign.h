#pragma once

#include "data/label/Label.h"

#include <QtQml/qqml.h>

// data::Label, a label of a call or a phonebook entry with its value, known to the views by its properties
// only (net.quvera.contacts; its name would hide the controls' Label).
struct LabelForeign
{
    Q_GADGET
    QML_FOREIGN(data::Label)
    QML_ANONYMOUS
};
