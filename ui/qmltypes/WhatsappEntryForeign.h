#pragma once

#include "data/whatsapp/WhatsappEntry.h"

#include <QtQml/qqml.h>

// data::WhatsappEntry as WhatsappEntry in net.quvera.chat, a WhatsApp message or note of a
// conversation, made by the client only.
struct WhatsappEntryForeign
{
    Q_GADGET
    QML_FOREIGN(data::WhatsappEntry)
    QML_NAMED_ELEMENT(WhatsappEntry)
    QML_UNCREATABLE("It's not possible to create WhatsappEntry instance from QML")
};
