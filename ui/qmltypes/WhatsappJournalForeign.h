#pragma once

#include "data/sqlmodel/WhatsappJournal.h"

#include <QtQml/qqml.h>

// data::ui::WhatsappJournal, the messages of the open WhatsApp conversation, known to the views by its
// properties only (net.quvera.chat).
struct WhatsappJournalForeign
{
    Q_GADGET
    QML_FOREIGN(data::ui::WhatsappJournal)
    QML_ANONYMOUS
};
