#pragma once

#include "data/whatsapp/WhatsappEntry.h"

#include <QtQml/qqml.h>

// data::WhatsappEntryQmlProxy, a WhatsApp message handed to the views as a value (its item), as the
// value type whatsappEntryQmlProxy in net.quvera.chat.
struct WhatsappEntryQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::WhatsappEntryQmlProxy)
    QML_VALUE_TYPE(whatsappEntryQmlProxy)
};
