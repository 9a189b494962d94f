#pragma once

#include "ui/audio/DesktopAudioController.h"
#include "ui/controller/ViewSingletons.h"

#include <QtQml/qqml.h>

// ui::DesktopAudioController as the singleton DesktopAudioController in net.quvera.shell: the
// desktop client's sound devices and tones.
struct DesktopAudioControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::DesktopAudioController)
    QML_NAMED_ELEMENT(DesktopAudioController)
    QML_SINGLETON

public:
    static ui::DesktopAudioController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::DesktopAudioController>(engine);
    }
};
