#pragma once

#include "data/whatsapp/WhatsappTemplate.h"

#include <QtQml/qqml.h>

// data::WhatsappTemplate as WhatsappTemplate in net.quvera.chat, a WhatsApp template that starts a
// conversation, made by the client only.
struct WhatsappTemplateForeign
{
    Q_GADGET
    QML_FOREIGN(data::WhatsappTemplate)
    QML_NAMED_ELEMENT(WhatsappTemplate)
    QML_UNCREATABLE("It's not possible to create WhatsappTemplate instance from QML")
};
