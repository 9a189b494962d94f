#pragma once

#include "ui/addressbook/AppleContactController.h"

#include <QtQml/qqml.h>

// ui::AppleContactController, the base of the desktop's address book controller, known to the
// views' tools by its place in the class chain only.
struct AppleContactControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ui::AppleContactController)
    QML_ANONYMOUS
};
