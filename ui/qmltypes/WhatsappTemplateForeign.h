#pragma once

#include "data/whatsapp/WhatsappTemplate.h"

#include <QtQml/qqml.h>

// data::WhatsappTemplate, a WhatsApp template that starts a conversation, known to the views by its
// properties only (net.quvera.chat).
struct WhatsappTemplateForeign
{
    Q_GADGET
    QML_FOREIGN(data::WhatsappTemplate)
    QML_ANONYMOUS
};
