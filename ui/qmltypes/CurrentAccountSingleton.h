#pragma once

#include "data/account/Account.h"
#include "ui/controller/ViewSingletons.h"

#include <QtQml/qqml.h>

// The signed-in account (data::Account) as the singleton CurrentAccount in net.quvera.shell.
struct CurrentAccountSingleton
{
    Q_GADGET
    QML_FOREIGN(data::Account)
    QML_NAMED_ELEMENT(CurrentAccount)
    QML_SINGLETON

public:
    static data::Account* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<data::Account>(engine, QStringLiteral("CurrentAccount"));
    }
};
