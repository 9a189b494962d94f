#pragma once

#include "ui/addressbook/DesktopContactController.h"
#include "ui/controller/ViewSingletons.h"

#include <QtQml/qqml.h>

// ui::DesktopContactController as the singleton DesktopContactController in net.quvera.contacts.
struct DesktopContactControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::DesktopContactController)
    QML_NAMED_ELEMENT(DesktopContactController)
    QML_SINGLETON

public:
    static ui::DesktopContactController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::DesktopContactController>(engine);
    }
};
