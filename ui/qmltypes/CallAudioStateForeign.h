#pragma once

#include "ui/audio/DesktopAudioController.h"

#include <QtQml/qqml.h>

// The values of ui::DesktopAudioController::CallAudioState as CallAudioState in net.quvera.calls (the
// controller itself is the shell's singleton DesktopAudioController).
struct CallAudioStateForeign
{
    Q_GADGET
    QML_FOREIGN(ui::DesktopAudioController)
    QML_NAMED_ELEMENT(CallAudioState)
    QML_UNCREATABLE("Can't create CallAudioState from QML")
};
