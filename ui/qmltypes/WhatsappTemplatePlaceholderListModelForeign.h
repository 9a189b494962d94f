#pragma once

#include "data/whatsapp/WhatsappTemplatePlaceholderListModel.h"

#include <QtQml/qqml.h>

// data::WhatsappTemplatePlaceholderListModel as WhatsappTemplatePlaceholderListModel in
// net.quvera.chat, the placeholders of a template, made by the client only.
struct WhatsappTemplatePlaceholderListModelForeign
{
    Q_GADGET
    QML_FOREIGN(data::WhatsappTemplatePlaceholderListModel)
    QML_NAMED_ELEMENT(WhatsappTemplatePlaceholderListModel)
    QML_UNCREATABLE("It's not possible to create WhatsappTemplatePlaceholderListModel instance from QML")
};
