#pragma once

#include "data/account/Account.h"

#include <QtQml/qqml.h>

// The connection states of data::Account as ConnectionState in net.quvera.account, made by the client only.
struct ConnectionStateForeign
{
    Q_GADGET
    QML_FOREIGN(data::Account)
    QML_NAMED_ELEMENT(ConnectionState)
    QML_UNCREATABLE("It's not possible to create instance of ConnectionState")
};
