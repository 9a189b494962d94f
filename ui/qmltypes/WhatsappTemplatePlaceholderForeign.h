#pragma once

#include "data/whatsapp/WhatsappTemplatePlaceholder.h"

#include <QtQml/qqml.h>

// data::WhatsappTemplatePlaceholder as WhatsappTemplatePlaceholder in net.quvera.chat, one
// placeholder of a template with the value the user gives it, made by the client only.
struct WhatsappTemplatePlaceholderForeign
{
    Q_GADGET
    QML_FOREIGN(data::WhatsappTemplatePlaceholder)
    QML_NAMED_ELEMENT(WhatsappTemplatePlaceholder)
    QML_UNCREATABLE("It's not possible to create WhatsappTemplatePlaceholder instance from QML")
};
