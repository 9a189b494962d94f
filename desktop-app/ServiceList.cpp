#include "desktop-app/ServiceList.h"

#include "engine/RemoteControl.h"
#include "engine/ZkSoftphone.h"
#include "engine/audio/DeviceService.h"
#include "service/auth/OAuthService.h"
#include "service/blfset/BlfSetService.h"
#include "service/call/CallControlService.h"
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
#include "service/device/PairingService.h"
#include "service/extensionswitch/ExtensionSwitchService.h"
#include "service/fax/FaxService.h"
#include "service/fax/PrintFolderService.h"
#include "service/group/GroupService.h"
#include "service/headset/HeadsetService.h"
#include "service/http/HttpService.h"
#include "service/ipc/IpcService.h"
#include "service/journal/JournalService.h"
#include "service/journal/NoteService.h"
#include "service/journal/VoicemailService.h"
#include "service/label/LabelService.h"
#include "service/location/FollowMeService.h"
#include "service/location/LocationsService.h"
#include "service/log/LoggingService.h"
#include "service/notification/NotificationService.h"
#include "service/phonebook/GlobalPhonebookService.h"
#include "service/phonebook/PhonebookSearchService.h"
#include "service/phonebook/PrivatePhonebookService.h"
#include "service/platform/PlatformService.h"
#include "service/platform/ProxyService.h"
#include "service/profile/ProfileService.h"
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
#include "service/store/registry/Registry.h"
#include "service/thinclient/ThinClientService.h"
#include "service/toast/ToastService.h"
#include "service/usb/UsbMonitor.h"
#include "service/video/MediaStreamService.h"
#include "service/video/VidoraService.h"
#include "service/whatsapp/WhatsappService.h"
#include "ui/action/ActionsController.h"
#include "ui/addressbook/DesktopContactController.h"
#include "ui/announcement/AnnouncementController.h"
#include "ui/audio/DesktopAudioController.h"
#include "ui/audio/QvAudioPlayer.h"
#include "ui/auth/LoginController.h"
#include "ui/autoaway/AutoAwayController.h"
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
#include "ui/loader/UILoader.h"
#include "ui/location/LocationsController.h"
#include "ui/log/LoggingController.h"
#include "ui/main/MainFormController.h"
#include "ui/mediastream/MediaStreamController.h"
#include "ui/notification/NotificationController.h"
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
#include "ui/video/VideoFormController.h"
#include "ui/webview/WebViewWindowController.h"
#include "ui/whatsapp/WhatsappController.h"

namespace {

template<typename T>
T* add(service::Registry* registry)
{
    auto* service = new T();
    registry->add<T>(service);
    return service;
}

} // namespace

void ServiceList::registerAll(service::Registry* registry)
{
    // The log first: every service logs from its start on.
    add<service::log::LoggingService>(registry);

    // Before the connection stack and the main window controller, which follow its signals.
    add<service::PlatformService>(registry);

    // The settings, then the client database and the secrets that the connection reads.
    add<service::SettingsStore>(registry);
    add<service::StoreService>(registry);
    add<service::SecretStore>(registry);

    // The views and the toasts, before every service that raises one.
    add<ui::UILoader>(registry);
    add<ui::ToastController>(registry);
    add<service::ToastService>(registry);
    add<ui::log::LoggingController>(registry);

    // The connection: proxy, phonebooks it fills at sign-in, its state machine, then the service.
    add<service::ProxyService>(registry);
    // Before the first window: the scene graph reads its backend once, when it makes that window.
    add<ui::RendererController>(registry);
    add<ui::ProxyController>(registry);
    add<service::PrivatePhonebookService>(registry);
    add<service::GlobalPhonebookService>(registry);
    add<service::TransportStateMachine>(registry);
    add<ui::TextConverter>(registry);
    add<ui::PlatformController>(registry);
    // The transport lives as long as the registry; the connection service only points at it.
    auto* transport = new service::WebSocketConnectionTransport(registry);
    transport->setParent(registry);
    service::ConnectionService::createAndRegister(registry, transport);
    // The phonebook searches of the contacts, the history and the global search.
    add<service::PhonebookSearchService>(registry);

    // What the call keys do (headset buttons, the smart off-hook shortcut, the notifications'
    // answer and hang-up), before the headsets that hand it their buttons.
    add<service::CallControlService>(registry);
    // Headsets and busy lights: the service follows the calls and the USB vendors that enable them
    // from their signals, so it starts before the engine; its views' controller right after it.
    add<service::HeadsetService>(registry);
    add<ui::HeadsetController>(registry);

    // The softphone engine after the connection service, before the services that follow it.
    add<qv::ZkSoftphone>(registry);

    // Number resolution, before its providers, which register with it.
    add<service::ResolveService>(registry);

    // The desktop's signals (sleep, lock, badge, display); the away report follows them below.
    add<ui::LinuxPlatformService>(registry);

    // Before the note service: its handler of the note events runs first.
    add<service::JournalService>(registry);

    // The services and controllers of the signed-in client, in this order among themselves.
    add<ui::MainFormController>(registry);
    add<ui::ClientController>(registry);
    add<ui::UIRequestController>(registry);
    add<ui::SupportInformationController>(registry);
    add<ui::AnnouncementController>(registry);

    // The chat controller that the client controller calls.
    add<ui::ChatController>(registry);
    add<ui::ChatListController>(registry);
    add<service::FileTransferService>(registry);
    add<ui::QuveraTheme>(registry);

    // The stores of the client database.
    add<service::store::RoleStore>(registry);
    add<service::store::RosterStore>(registry);
    add<service::store::ChatMessageStore>(registry);
    add<service::store::JournalStore>(registry);
    add<service::store::WhatsappStore>(registry);
    add<service::store::NoteStore>(registry);
    add<service::store::ExtensionSwitchStore>(registry);
    add<service::NoteService>(registry);
    add<service::VoicemailService>(registry);
    add<service::LabelService>(registry);
    add<service::provider::ContactsSearchProvider>(registry);
    add<service::provider::ChatSearchProvider>(registry);
    add<service::provider::JournalSearchProvider>(registry);
    add<PhonebookController>(registry);
    add<service::provider::PhonebookSearchProvider>(registry);
    add<service::provider::QuveraPhonebookSearchProvider>(registry);
    add<service::provider::AppleSearchProvider>(registry);
    add<ui::DesktopContactController>(registry);

    // The telephone: the engine's remote control, the sound and phone devices, the calls.
    add<qv::RemoteControl>(registry);
    add<service::DeviceService>(registry);
    add<ui::DeviceController>(registry);
    add<ui::LocationsController>(registry);
    add<service::PairingService>(registry);
    add<ui::PairDeviceController>(registry);
    add<ui::FollowMeController>(registry);
    add<ui::ProfileController>(registry);
    add<service::PhonecallService>(registry);
    add<service::PickupService>(registry);
    add<service::OutboundService>(registry);
    add<ui::OutboundRuleController>(registry);
    // The user's actions: after the calls they follow and the main window that opens their editor.
    add<ui::ActionsController>(registry);

    // The resolution providers: the roster and the local address book (vCard files on Linux).
    add<service::provider::RosterResolveProvider>(registry);
    add<service::provider::AppleResolveProvider>(registry);
    add<service::RecordingService>(registry);
    add<ui::QvAudioPlayer>(registry);
    add<ui::PhonecallListController>(registry);
    add<ui::JournalController>(registry);
    add<ui::WhatsappController>(registry);
    add<ui::SoftphoneController>(registry);
    add<service::TeamService>(registry);
    add<service::BlfSetService>(registry);
    add<ui::BlfSetController>(registry);
    add<ui::RedirectionController>(registry);

    // The services of the server's session and its event stream.
    add<service::IdentityService>(registry);
    add<service::EventService>(registry);
    add<service::ChatService>(registry);
    add<service::ContactService>(registry);
    add<service::DoorbellService>(registry);
    add<service::ExtensionSwitchService>(registry);
    add<service::GroupService>(registry);
    add<service::LocationsService>(registry);
    add<service::FollowMeService>(registry);
    add<service::ProfileService>(registry);
    add<service::WhatsappService>(registry);
    // The global search, over the search providers above.
    add<ui::SearchController>(registry);

    // The OpenID login and the login views.
    add<service::OAuthService>(registry);
    add<ui::LoginController>(registry);
    add<service::IpcService>(registry);
    add<ui::DesktopAudioController>(registry);
    add<ui::UpdateController>(registry);
    // Video: the page's servers and the media on the wire, then the controllers that publish themselves on
    // its web channel.
    add<service::VidoraService>(registry);
    add<service::MediaStreamService>(registry);
    add<ui::VideoFormController>(registry);
    add<ui::mediastream::MediaStreamController>(registry);
    add<ui::WebViewWindowController>(registry);
    // The USB vendors that enable the headsets and busy lights.
    add<service::UsbMonitor>(registry);
    // Fax: the PBX's fax server, the controller that sends faxes through it, the printed documents
    // of the watched folder after it; the relay of the PBX's HTTP requests to the user's devices.
    add<service::FaxService>(registry);
    add<ui::FaxController>(registry);
    add<service::PrintFolderService>(registry);
    add<ui::PDFWatcherController>(registry);
    add<service::HttpService>(registry);
    // The away report that follows the desktop's signals.
    add<ui::AutoAwayController>(registry);
    add<ui::SystemTrayController>(registry);
    add<service::ThinClientService>(registry);

    // After the services whose models the roster and the team views show.
    add<ui::RosterController>(registry);
    add<ui::TeamController>(registry);
    // The notifications of the events of all services above.
    add<service::NotificationService>(registry);
    add<ui::NotificationController>(registry);

    // Last: the shortcuts act on every controller above.
    add<ui::ShortcutController>(registry);

    // The store service hands its connection and this sink to every store when it is configured.
    registry->get<service::StoreService>()->setToastSink(registry->get<service::ToastService>());
}
