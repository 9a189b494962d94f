#pragma once

#include "service/connection/ConnectionService.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/request/UIRequestController.h"
#include "ui/text/TextConverter.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"
#include "ui/toast/ToastModel.h"

#include <QQmlEngine>
#include <QStringList>

// The shell's controllers that nearly every view reaches, set up in the registry as the client sets
// them up: the text converter (its recent emoji need the settings store, as StoreFixture and
// ConnectionFixture have it), the toasts' controller (the theme and the toast service are added
// when the registry lacks them) and, on a registry with a connection, the lock of the interface
// during blocking requests. Make it before a MainFormFixture on the same registry, so that the main window's
// toasts land in this controller too. The registry must outlive the engines it is published to.
class ShellFixture
{
public:
    explicit ShellFixture(service::Registry* registry)
    {
        if (!registry->has<ui::QuveraTheme>()) {
            auto* theme = new ui::QuveraTheme;
            registry->add(theme);
            theme->setRegistry(registry);
            theme->initController();
        }
        if (!registry->has<service::ToastService>())
            registry->add(new service::ToastService);
        toasts = add(registry, new ui::ToastController);
        textConverter = add(registry, new ui::TextConverter);
        if (registry->has<service::ConnectionService>())
            requests = add(registry, new ui::UIRequestController);
    }

    // The controllers as the engine's views reach them, as the singletons of their names.
    void publishTo(QQmlEngine* engine) const
    {
        ui::ViewSingletons::publish(engine, QStringLiteral("ToastController"), toasts);
        ui::ViewSingletons::publish(engine, QStringLiteral("TextConverter"), textConverter);
        if (requests)
            ui::ViewSingletons::publish(engine, QStringLiteral("UIRequestController"), requests);
    }

    // The toasts shown, oldest first, each as its kind and its text: "warning No device selected".
    QStringList shownToasts() const
    {
        static const QStringList kinds { QStringLiteral("success"), QStringLiteral("info"),
            QStringLiteral("warning"), QStringLiteral("error"), QStringLiteral("critical") };
        QStringList shown;
        for (const QSharedPointer<data::ui::Toast>& toast : toasts->toasts()->getToasts())
            shown << kinds.value(toast->getType(), QStringLiteral("unknown")) + u' ' + toast->getMessage();
        return shown;
    }

    void clearToasts() const { toasts->toasts()->clear(); }

    ui::ToastController* toasts = nullptr;
    ui::TextConverter* textConverter = nullptr;
    ui::UIRequestController* requests = nullptr;

private:
    template<typename T>
    static T* add(service::Registry* registry, T* controller)
    {
        registry->add(controller);
        controller->setRegistry(registry);
        controller->initController();
        return controller;
    }
};
