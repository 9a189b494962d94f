#pragma once

#include "data/whatsapp/WhatsappTemplatePlaceholder.h"

#include <QtQml/qqml.h>

// data::WhatsappTemplatePlaceholderQmlProxy, a placeholder handed to the views as a value (its
// item), as the value type whatsappTemplatePlaceholderQmlProxy in net.quvera.chat.
struct WhatsappTemplatePlaceholderQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::WhatsappTemplatePlaceholderQmlProxy)
    QML_VALUE_TYPE(whatsappTemplatePlaceholderQmlProxy)
};
