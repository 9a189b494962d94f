/*
 * Fills the registry with the services, stores, search providers and controllers that the client
 * builds share. Each entry is created and given a number that sets its place in the start order,
 * lower numbers first; the order of the lines does not set it, as ResolveService (95) stands below
 * many entries with 100. At the end the toast service is handed to the store service as its sink,
 * which requires both to be registered by then.
 */
#include "ui/SharedServices.h"

#include "engine/RemoteControl.h"
#include "engine/ZkSoftphone.h"
#include "service/audio/DeviceService.h"
#include "service/blfset/BlfSetService.h"
#include "service/call/OutboundService.h"
#include "service/call/PhonecallService.h"
#include "service/call/PickupService.h"
#include "service/chat/FileTransferService.h"
#include "service/journal/JournalService.h"
#include "service/journal/NoteService.h"
#include "service/journal/VoicemailService.h"
#include "service/label/LabelService.h"
#include "service/provider/AppleResolveProvider.h"
#include "service/provider/AppleSearchProvider.h"
#include "service/provider/ChatSearchProvider.h"
#include "service/provider/ContactsSearchProvider.h"
#include "service/provider/JournalSearchProvider.h"
#include "service/provider/PhonebookSearchProvider.h"
#include "service/provider/QuveraPhonebookSearchProvider.h"
#include "service/provider/RosterResolveProvider.h"
#include "service/queue/TeamService.h"
#include "service/recording/RecordingService.h"
#include "service/registry/Registry.h"
#include "service/resolve/ResolveService.h"
#include "service/store/ChatMessageStore.h"
#include "service/store/JournalStore.h"
#include "service/store/NoteStore.h"
#include "service/store/RoleStore.h"
#include "service/store/RosterStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/StoreService.h"
#include "service/store/WhatsappStore.h"
#include "service/toast/ToastService.h"
#include "ui/MainFormController.h"
#include "ui/QuveraTheme.h"
#include "ui/TextConverter.h"
#include "ui/ToastController.h"
#include "ui/UILoader.h"
#include "ui/addressbook/DesktopContactController.h"
#include "ui/audio/QvAudioPlayer.h"
#include "ui/blfset/BlfSetController.h"
#include "ui/call/OutboundRuleController.h"
#include "ui/call/PhonecallListController.h"
#include "ui/call/SoftphoneController.h"
#include "ui/chat/ChatController.h"
#include "ui/client/ClientController.h"
#include "ui/device/DeviceController.h"
#include "ui/journal/JournalController.h"
#include "ui/location/LocationsController.h"
#include "ui/log/LoggingController.h"
#include "ui/phonebook/PhonebookController.h"
#include "ui/platform/PlatformController.h"
#include "ui/queue/TeamController.h"
#include "ui/redirection/RedirectionController.h"
#include "ui/request/UIRequestController.h"
#include "ui/roster/RosterController.h"

namespace ui {

namespace {

// T needs a constructor that can be called without arguments. It is also the type under which the
// service is added, so a lookup such as get<service::StoreService>() has to name the same type.
template<typename T>
void add(service::Registry* registry, int priority)
{
    auto* service = new T();
    // Set before the service is added, so the registry receives it with its final priority.
    service->setPriority(priority);
    // The raw pointer goes straight to the registry, whose get() hands out a QSharedPointer.
    // Nothing here keeps or deletes the object.
    registry->add<T>(service);
}

} // namespace

void registerSharedServices(service::Registry* registry)
{
    // The lowest number in the list: settings start ahead of the store service and everything else
    // added here.
    add<service::SettingsStore>(registry, 10);
    add<service::StoreService>(registry, 15);
    // The loader has to precede the controllers, because AbstractController::init() takes the QML
    // engine from it to publish the controller. ToastController (21) is the first that depends on
    // this, so a controller derived from that class needs a number above 20.
    add<UILoader>(registry, 20);
    // Starts one step ahead of the toast service, whose signals it connects to. For that it needs
    // only the service object in the registry, and its call of emitPending() then fetches the
    // messages that were held until someone listened.
    add<ToastController>(registry, 21);
    add<service::ToastService>(registry, 22);
    add<log::LoggingController>(registry, 25);
    add<TextConverter>(registry, 90);
    add<PlatformController>(registry, 90);
    // The IPC service that this controller can listen to is not added here. The controller asks
    // the registry with has() first, so it also works in a build that does not register one.
    add<MainFormController>(registry, 100);
    add<ClientController>(registry, 100);
    add<UIRequestController>(registry, 100);
    // Stand-ins of the chat subsystem that the client controller calls.
    add<ChatController>(registry, 100);
    add<service::FileTransferService>(registry, 100);
    add<QuveraTheme>(registry, 100);
    add<service::store::RoleStore>(registry, 100);
    add<service::store::RosterStore>(registry, 100);
    add<service::store::ChatMessageStore>(registry, 100);
    add<service::store::JournalStore>(registry, 100);
    add<service::store::WhatsappStore>(registry, 100);
    add<service::store::NoteStore>(registry, 100);
    // Qt calls the slots of a signal in the order in which they were connected. Of two services
    // that connect at their start, the one with the lower number therefore handles an event first.
    add<service::JournalService>(registry, 99);
    // After the journal service: its handler of the note events runs first.
    add<service::NoteService>(registry, 100);
    add<service::VoicemailService>(registry, 100);
    add<service::LabelService>(registry, 100);
    add<service::provider::ContactsSearchProvider>(registry, 100);
    add<service::provider::ChatSearchProvider>(registry, 100);
    add<service::provider::JournalSearchProvider>(registry, 100);
    // At 120 the controller starts after the entries with 100, the roster store among them.
    add<RosterController>(registry, 120);
    add<PhonebookController>(registry, 100);
    add<service::provider::PhonebookSearchProvider>(registry, 100);
    add<service::provider::QuveraPhonebookSearchProvider>(registry, 100);
    add<service::provider::AppleSearchProvider>(registry, 100);
    add<ui::DesktopContactController>(registry, 100);
    // The softphone engine after the connection service (90), before the services that follow it.
    add<qv::ZkSoftphone>(registry, 95);
    add<qv::RemoteControl>(registry, 100);
    add<service::DeviceService>(registry, 100);
    add<DeviceController>(registry, 100);
    add<LocationsController>(registry, 100);
    add<service::PhonecallService>(registry, 100);
    add<service::PickupService>(registry, 100);
    add<service::OutboundService>(registry, 100);
    add<OutboundRuleController>(registry, 100);
    // Number resolution: the service before its providers, which register with it: the roster and the
    // local address book (vCard files on Linux).
    add<service::ResolveService>(registry, 95);
    add<service::provider::RosterResolveProvider>(registry, 100);
    add<service::provider::AppleResolveProvider>(registry, 100);
    add<service::RecordingService>(registry, 100);
    add<QvAudioPlayer>(registry, 100);
    add<PhonecallListController>(registry, 100);
    add<JournalController>(registry, 100);
    add<SoftphoneController>(registry, 100);
    add<service::TeamService>(registry, 100);
    add<service::BlfSetService>(registry, 100);
    add<BlfSetController>(registry, 100);
    add<RedirectionController>(registry, 100);
    // Comes after the team service (100) in the start order. Only the roster controller shares
    // this number.
    add<TeamController>(registry, 120);

    // The store service hands its connection and this sink to every store when it is configured.
    registry->get<service::StoreService>()->setToastSink(registry->get<service::ToastService>());
}

} // namespace ui
