#pragma once

#include "data/journal/NoteSymbolList.h"

#include <QtQml/qqml.h>

// data::NoteSymbolList, the symbols of the WhatsApp pane's chooser, known to the views by its
// roles only (net.quvera.chat).
struct NoteSymbolListForeign
{
    Q_GADGET
    QML_FOREIGN(data::NoteSymbolList)
    QML_ANONYMOUS
};
