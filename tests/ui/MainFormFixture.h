#pragma once

#include "service/platform/PlatformService.h"
#include "service/store/registry/Registry.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/loader/UILoader.h"
#include "ui/main/MainFormController.h"
#include "ui/toast/ToastController.h"

#include <QQmlEngine>

// The client's main-window controller, set up in the registry as the client sets it up, with what
// it needs there that the registry lacks (a host of the views, the toasts' controller and the
// platform service, not started). The registry must outlive it and the engines it is published to.
class MainFormFixture
{
public:
    explicit MainFormFixture(service::Registry* registry)
    {
        if (!registry->has<ui::UILoader>())
            registry->add(new ui::UILoader);
        if (!registry->has<ui::ToastController>())
            registry->add(new ui::ToastController);
        if (!registry->has<service::PlatformService>())
            registry->add(new service::PlatformService);
        mainForm = new ui::MainFormController;
        registry->add(mainForm);
        mainForm->setRegistry(registry);
        mainForm->initController();
    }

    // The controller as the engine's views reach it, the singleton MainFormController.
    void publishTo(QQmlEngine* engine) const
    {
        ui::ViewSingletons::publish(engine, QStringLiteral("MainFormController"), mainForm);
    }

    ui::MainFormController* mainForm = nullptr;
};
