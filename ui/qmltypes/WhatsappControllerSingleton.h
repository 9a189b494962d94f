#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/whatsapp/WhatsappController.h"

#include <QtQml/qqml.h>

// ui::WhatsappController as the singleton WhatsappController in net.quvera.chat.
struct WhatsappControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::WhatsappController)
    QML_NAMED_ELEMENT(WhatsappController)
    QML_SINGLETON

public:
    static ui::WhatsappController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::WhatsappController>(engine);
    }
};
