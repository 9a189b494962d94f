#pragma once

#include "service/store/registry/Registry.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/theme/QuveraTheme.h"

#include <QQmlEngine>

// The client's theme with its defaults, in a registry of its own, for views that need nothing else
// of the client. It must outlive the engines it is published to.
class ThemeFixture
{
public:
    ThemeFixture()
    {
        theme = new ui::QuveraTheme;
        registry.add(theme);
        theme->setRegistry(&registry);
        theme->initController();
    }

    // The theme as the engine's views reach it, the singleton QuveraTheme.
    void publishTo(QQmlEngine* engine) const
    {
        ui::ViewSingletons::publish(engine, QStringLiteral("QuveraTheme"), theme);
    }

    service::Registry registry;
    ui::QuveraTheme* theme = nullptr;
};
