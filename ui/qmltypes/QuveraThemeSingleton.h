#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/theme/QuveraTheme.h"

#include <QtQml/qqml.h>

// ui::QuveraTheme as the singleton QuveraTheme in net.quvera.shell: the client's theme.
struct QuveraThemeSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::QuveraTheme)
    QML_NAMED_ELEMENT(QuveraTheme)
    QML_SINGLETON

public:
    static ui::QuveraTheme* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::QuveraTheme>(engine);
    }
};
