#pragma once

#include "service/chat/FileTransferService.h"
#include "service/store/registry/Registry.h"
#include "ui/chat/ChatController.h"
#include "ui/client/ClientController.h"
#include "ui/controller/ViewSingletons.h"

#include <QQmlEngine>

// The client's controller (its folders, languages and the advanced settings' switch), set up in the
// registry as the client sets it up, with what it reaches there that the registry lacks (the file
// transfers and the chats' controller, neither started). Make it after a ShellFixture on the same
// registry: it shows its faults as toasts. The registry must outlive it and the engines it is published to.
class ClientFixture
{
public:
    explicit ClientFixture(service::Registry* registry)
    {
        if (!registry->has<service::FileTransferService>())
            registry->add(new service::FileTransferService);
        if (!registry->has<ui::ChatController>())
            registry->add(new ui::ChatController);
        client = new ui::ClientController;
        registry->add(client);
        client->setRegistry(registry);
        client->initController();
    }

    // The controller as the engine's views reach it, the singleton ClientController.
    void publishTo(QQmlEngine* engine) const
    {
        ui::ViewSingletons::publish(engine, QStringLiteral("ClientController"), client);
    }

    ui::ClientController* client = nullptr;
};
