#pragma once

#include "data/whatsapp/WhatsappTemplate.h"

#include <QtQml/qqml.h>

// data::WhatsappTemplateQmlProxy, a WhatsApp template handed to the views as a value (its item), known to the
// views by its properties only (net.quvera.chat).
struct WhatsappTemplateQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::WhatsappTemplateQmlProxy)
    QML_ANONYMOUS
};
