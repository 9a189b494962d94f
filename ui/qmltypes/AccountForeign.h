#pragma once

#include "data/account/Account.h"

#include <QtQml/qqml.h>

// data::Account as Account in net.quvera.account, made by the client only.
struct AccountForeign
{
    Q_GADGET
    QML_FOREIGN(data::Account)
    QML_NAMED_ELEMENT(Account)
    QML_UNCREATABLE("Can't create Account from QML")
};
