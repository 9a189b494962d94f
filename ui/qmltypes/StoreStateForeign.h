#pragma once

#include "data/account/Account.h"

#include <QtQml/qqml.h>

// The enumerations of data::Account as StoreState in net.quvera.account.
namespace StoreStateForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(data::Account)
QML_NAMED_ELEMENT(StoreState)
} // namespace StoreStateForeign
