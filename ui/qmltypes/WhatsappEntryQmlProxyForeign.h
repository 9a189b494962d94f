#pragma once

#include "data/whatsapp/WhatsappEntry.h"

#include <QtQml/qqml.h>

// data::WhatsappEntryQmlProxy, a WhatsApp message handed to the views as a value (its item), known to the
// views by its properties only (net.quvera.chat).
struct WhatsappEntryQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::WhatsappEntryQmlProxy)
    QML_ANONYMOUS
};
