#pragma once

#include "ui/call/OutboundRuleController.h"
#include "ui/controller/ViewSingletons.h"

#include <QtQml/qqml.h>

// ui::OutboundRuleController as the singleton OutboundRuleController in net.quvera.calls.
struct OutboundRuleControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::OutboundRuleController)
    QML_NAMED_ELEMENT(OutboundRuleController)
    QML_SINGLETON

public:
    static ui::OutboundRuleController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::OutboundRuleController>(engine);
    }
};
