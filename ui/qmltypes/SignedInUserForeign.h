#pragma once

#include "data/roster/SignedInUser.h"

#include <QtQml/qqml.h>

// data::SignedInUser, the signed-in user, of which the account is one, known to the views by its properties
// only (net.quvera.shell, beside the account).
struct SignedInUserForeign
{
    Q_GADGET
    QML_FOREIGN(data::SignedInUser)
    QML_ANONYMOUS
};
