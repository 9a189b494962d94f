#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/phonebook/PhonebookController.h"

#include <QtQml/qqml.h>

// PhonebookController as the singleton PhonebookController in net.quvera.contacts.
struct PhonebookControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(PhonebookController)
    QML_NAMED_ELEMENT(PhonebookController)
    QML_SINGLETON

public:
    static PhonebookController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<PhonebookController>(engine);
    }
};
