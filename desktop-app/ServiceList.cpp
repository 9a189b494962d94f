#include "desktop-app/ServiceList.h"

#include "engine/RemoteControl.h"
#include "engine/ZkSoftphone.h"
#include "engine/audio/DeviceService.h"
#include "service/auth/OAuthService.h"
#include "service/blfset/BlfSetService.h"
#include "service/call/OutboundService.h"
#include "service/call/PhonecallService.h"
#include "service/call/PickupService.h"
#include "service/chat/ChatService.h"
#include "service/chat/FileTransferService.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/TransportStateMachine.h"
#include "service/connection/WebSocketConnectionTransport.h"
#include "service/contact/ContactService.h"
#include "service/contact/DoorbellService.h"
#include "service/extensionswitch/ExtensionSwitchService.h"
#include "service/group/GroupService.h"
#include "service/http/HttpService.h"
#include "service/ipc/IpcService.h"
#include "service/journal/JournalService.h"
#include "service/journal/NoteService.h"
#include "service/journal/VoicemailService.h"
#include "service/label/LabelService.h"
#include "service/location/FollowMeService.h"
#include "service/location/LocationsService.h"
#include "service/profile/ProfileService.h"
#include "service/log/LoggingService.h"
#include "service/phonebook/GlobalPhonebookService.h"
#include "service/phonebook/PrivatePhonebookService.h"
#include "service/platform/PlatformService.h"
#include "service/platform/ProxyService.h"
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
#include "service/resolve/ResolveService.h"
#include "service/secrets/SecretStore.h"
#include "service/session/EventService.h"
#include "service/session/IdentityService.h"
#include "service/store/ChatMessageStore.h"
#include "service/store/ExtensionSwitchStore.h"
#include "service/store/JournalStore.h"
#include "service/store/NoteStore.h"
#include "service/store/RoleStore.h"
#include "service/store/RosterStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/StoreService.h"
#include "service/store/WhatsappStore.h"
#include "service/whatsapp/WhatsappService.h"
#include "service/store/registry/Registry.h"
#include "service/thinclient/ThinClientService.h"
#include "service/toast/ToastService.h"
#include "service/video/VidoraService.h"
#include "service/usb/UsbMonitor.h"
#include "ui/action/ActionsController.h"
#include "ui/addressbook/DesktopContactController.h"
#include "ui/audio/DesktopAudioController.h"
#include "ui/audio/QvAudioPlayer.h"
#include "ui/autoaway/AutoAwayController.h"
#include "ui/announcement/AnnouncementController.h"
#include "ui/auth/LoginController.h"
#include "ui/blfset/BlfSetController.h"
#include "ui/call/OutboundRuleController.h"
#include "ui/call/PhonecallListController.h"
#include "ui/call/SoftphoneController.h"
#include "ui/chat/ChatController.h"
#include "ui/chat/ChatListController.h"
#include "ui/client/ClientController.h"
#include "ui/device/DeviceController.h"
#include "ui/device/PairDeviceController.h"
#include "ui/fax/FaxController.h"
#include "ui/fax/PDFWatcherController.h"
#include "ui/followme/FollowMeController.h"
#include "ui/headset/HeadsetController.h"
#include "ui/journal/JournalController.h"
#include "ui/whatsapp/WhatsappController.h"
#include "ui/loader/UILoader.h"
#include "ui/location/LocationsController.h"
#include "ui/log/LoggingController.h"
#include "ui/main/MainFormController.h"
#include "ui/phonebook/PhonebookController.h"
#include "ui/platform/LinuxPlatformService.h"
#include "ui/platform/PlatformController.h"
#include "ui/platform/ProxyController.h"
#include "ui/profile/ProfileController.h"
#include "ui/queue/TeamController.h"
#include "ui/redirection/RedirectionController.h"
#include "ui/renderer/RendererController.h"
#include "ui/request/UIRequestController.h"
#include "ui/roster/RosterController.h"
#include "ui/search/SearchController.h"
#include "ui/shortcut/ShortcutController.h"
#include "ui/support/SupportInformationController.h"
#include "ui/text/TextConverter.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"
#include "ui/tray/SystemTrayController.h"
#include "ui/update/UpdateController.h"
#include "ui/mediastream/MediaStreamController.h"
#include "ui/notification/NotificationController.h"
#include "ui/video/VideoFormController.h"
#include "ui/webview/WebViewWindowController.h"

namespace {

template<typename T>
T* add(service::Registry* registry, int priority)
{
    auto* service = new T();
    service->setPriority(priority);
    registry->add<T>(service);
    return service;
}

} // namespace

void ServiceList::registerAll(service::Registry* registry)
{
    // The log first: every service logs from its start on.
    add<service::log::LoggingService>(registry, 1);

    // Before the connection stack and the main window controller, which follow its signals.
    add<service::PlatformService>(registry, 5);

    // The settings, then the client database and the secrets that the connection reads.
    add<service::SettingsStore>(registry, 10);
    add<service::StoreService>(registry, 15);
    add<service::SecretStore>(registry, 16);

    // The views and the toasts, before every service that raises one.
    add<ui::UILoader>(registry, 20);
    add<ui::ToastController>(registry, 21);
    add<service::ToastService>(registry, 22);
    add<ui::log::LoggingController>(registry, 25);

    // The connection: proxy, phonebooks it fills at sign-in, its state machine, then the service.
    add<service::ProxyService>(registry, 30);
    // Before the first window: the scene graph reads its backend once, when it makes that window.
    add<ui::RendererController>(registry, 30);
    add<service::PrivatePhonebookService>(registry, 80);
    add<service::GlobalPhonebookService>(registry, 80);
    add<ui::ProxyController>(registry, 70);
    add<service::TransportStateMachine>(registry, 85);
    add<ui::TextConverter>(registry, 90);
    add<ui::PlatformController>(registry, 90);
    // The transport lives as long as the registry; the connection service only points at it.
    auto* transport = new service::WebSocketConnectionTransport(registry);
    transport->setParent(registry);
    service::ConnectionService::createAndRegister(registry, transport); // 90

    // The softphone engine after the connection service, before the services that follow it.
    add<qv::ZkSoftphone>(registry, 95);

    // Number resolution, before its providers, which register with it.
    add<service::ResolveService>(registry, 95);

    // Before the note service: its handler of the note events runs first.
    add<service::JournalService>(registry, 99);

    // The services and controllers of the signed-in client, in this order among themselves.
    add<ui::MainFormController>(registry, 100);
    add<ui::ClientController>(registry, 100);
    add<ui::UIRequestController>(registry, 100);
    add<ui::SupportInformationController>(registry, 100);
    add<ui::AnnouncementController>(registry, 100);

    // The chat controller that the client controller calls.
    add<ui::ChatController>(registry, 100);
    add<ui::ChatListController>(registry, 100);
    add<service::FileTransferService>(registry, 100);
    add<ui::QuveraTheme>(registry, 100);

    // The stores of the client database.
    add<service::store::RoleStore>(registry, 100);
    add<service::store::RosterStore>(registry, 100);
    add<service::store::ChatMessageStore>(registry, 100);
    add<service::store::JournalStore>(registry, 100);
    add<service::store::WhatsappStore>(registry, 100);
    add<service::store::NoteStore>(registry, 100);
    add<service::store::ExtensionSwitchStore>(registry, 100);
    add<service::NoteService>(registry, 100);
    add<service::VoicemailService>(registry, 100);
    add<service::LabelService>(registry, 100);
    add<service::provider::ContactsSearchProvider>(registry, 100);
    add<service::provider::ChatSearchProvider>(registry, 100);
    add<service::provider::JournalSearchProvider>(registry, 100);
    add<PhonebookController>(registry, 100);
    add<service::provider::PhonebookSearchProvider>(registry, 100);
    add<service::provider::QuveraPhonebookSearchProvider>(registry, 100);
    add<service::provider::AppleSearchProvider>(registry, 100);
    add<ui::DesktopContactController>(registry, 100);

    // The telephone: the engine's remote control, the sound and phone devices, the calls.
    add<qv::RemoteControl>(registry, 100);
    add<service::DeviceService>(registry, 100);
    add<ui::DeviceController>(registry, 100);
    add<ui::LocationsController>(registry, 100);
    add<ui::PairDeviceController>(registry, 100);
    add<ui::FollowMeController>(registry, 100);
    add<ui::ProfileController>(registry, 100);
    add<service::PhonecallService>(registry, 100);
    add<service::PickupService>(registry, 100);
    add<service::OutboundService>(registry, 100);
    add<ui::OutboundRuleController>(registry, 100);
    // The user's actions: after the calls they follow and the main window that opens their editor.
    add<ui::ActionsController>(registry, 100);

    // The resolution providers: the roster and the local address book (vCard files on Linux).
    add<service::provider::RosterResolveProvider>(registry, 100);
    add<service::provider::AppleResolveProvider>(registry, 100);
    add<service::RecordingService>(registry, 100);
    add<ui::QvAudioPlayer>(registry, 100);
    add<ui::PhonecallListController>(registry, 100);
    add<ui::JournalController>(registry, 100);
    add<ui::WhatsappController>(registry, 100);
    add<ui::SoftphoneController>(registry, 100);
    add<service::TeamService>(registry, 100);
    add<service::BlfSetService>(registry, 100);
    add<ui::BlfSetController>(registry, 100);
    add<ui::RedirectionController>(registry, 100);

    // The services of the server's session and its event stream.
    add<service::IdentityService>(registry, 100);
    add<service::EventService>(registry, 100);
    add<service::ChatService>(registry, 100);
    add<service::ContactService>(registry, 100);
    add<service::DoorbellService>(registry, 100);
    add<service::ExtensionSwitchService>(registry, 100);
    add<service::GroupService>(registry, 100);
    add<service::LocationsService>(registry, 100);
    add<service::FollowMeService>(registry, 100);
    add<service::ProfileService>(registry, 100);
    add<service::WhatsappService>(registry, 100);
    // The global search, over the search providers above.
    add<ui::SearchController>(registry, 100);

    // The OpenID login and the login views.
    add<service::OAuthService>(registry, 100);
    add<ui::LoginController>(registry, 100);
    add<service::IpcService>(registry, 100);
    add<ui::DesktopAudioController>(registry, 100);
    add<ui::UpdateController>(registry, 100);
    // Video: the page's servers, then the controllers that publish themselves on its web channel.
    add<service::VidoraService>(registry, 100);
    add<ui::VideoFormController>(registry, 100);
    add<ui::mediastream::MediaStreamController>(registry, 100);
    add<ui::WebViewWindowController>(registry, 100);
    // Headsets and busy lights, and the USB vendors that enable them.
    add<service::UsbMonitor>(registry, 100);
    add<ui::HeadsetController>(registry, 90);
    // Fax: the controller that sends faxes through the PBX, the printed documents of the watched
    // folder after it; the relay of the PBX's HTTP requests to the user's devices.
    add<ui::FaxController>(registry, 100);
    add<ui::PDFWatcherController>(registry, 100);
    add<service::HttpService>(registry, 100);
    // The desktop's signals (sleep, lock, badge, display) and the away report that follows them.
    add<ui::LinuxPlatformService>(registry, 95);
    add<ui::AutoAwayController>(registry, 100);
    add<ui::SystemTrayController>(registry, 100);
    add<service::ThinClientService>(registry, 100);

    // After the services whose models the roster and the team views show.
    add<ui::RosterController>(registry, 120);
    add<ui::TeamController>(registry, 120);
    // The notifications of the events of all services above.
    add<ui::NotificationController>(registry, 120);

    // Last: the shortcuts act on every controller above.
    add<ui::ShortcutController>(registry, 130);

    // The store service hands its connection and this sink to every store when it is configured.
    registry->get<service::StoreService>()->setToastSink(registry->get<service::ToastService>());
}
