#pragma once

#include "data/whatsapp/WhatsappEntry.h"

#include <QtQml/qqml.h>

// data::WhatsappEntry, a WhatsApp message or note of a conversation, known to the views by its properties
// only (net.quvera.chat).
struct WhatsappEntryForeign
{
    Q_GADGET
    QML_FOREIGN(data::WhatsappEntry)
    QML_ANONYMOUS
};
