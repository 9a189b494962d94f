#pragma once

#include <QLatin1String>
#include <QtGlobal>

// Every settings key of the client: a group name and a setting name joined by a tilde. Keys with
// "%1" are composed at run time (a headset vendor's USB vendor id, a team).
namespace service::keys {

// client
inline constexpr QLatin1String clientActions("client~actions");

// actions
inline constexpr QLatin1String actionsAppMode("actions~appMode");
inline constexpr QLatin1String actionsAppParameters("actions~appParameters");
inline constexpr QLatin1String actionsAppPath("actions~appPath");
inline constexpr QLatin1String actionsUrl("actions~url");
inline constexpr QLatin1String actionsUrlMode("actions~urlMode");

// applecontacts
inline constexpr QLatin1String applecontactsEnabled("applecontacts~enabled");
// The vCard file or folder read as the address book.
inline constexpr QLatin1String applecontactsLocation("applecontacts~location");

// audio
inline constexpr QLatin1String audioNotificationtone("audio~notificationtone");
inline constexpr QLatin1String audioRingtone("audio~ringtone");
inline constexpr QLatin1String audioRingtoneDoorbell("audio~ringtoneDoorbell");
inline constexpr QLatin1String audioRingtoneExternal("audio~ringtoneExternal");
inline constexpr QLatin1String audioRingtoneInternal("audio~ringtoneInternal");
inline constexpr QLatin1String audioRingtoneTeam("audio~ringtoneTeam");
inline constexpr QLatin1String audioUseDifferentRingtones("audio~useDifferentRingtones");

// autoAway
inline constexpr QLatin1String autoAwayTimeoutMin("autoAway~timeoutMin");

// chat
inline constexpr QLatin1String chatLastActiveConversation("chat~lastActiveConversation");
// The temporary names of the texts whose request went out without an answer so far (a JSON list).
inline constexpr QLatin1String chatUnconfirmedTexts("chat~unconfirmedTexts");

// client
inline constexpr QLatin1String clientAccount("client~account");
inline constexpr QLatin1String clientAnnouncementData("client~announcement~data");
inline constexpr QLatin1String clientAnnouncementHasNew("client~announcement~hasNew");
inline constexpr QLatin1String clientAnnouncementLastFetch("client~announcement~lastFetch");
inline constexpr QLatin1String clientAudioDevices("client~audioDevices");
inline constexpr QLatin1String clientChatAllowed("client~chatAllowed");
inline constexpr QLatin1String clientDebugMode("client~debugMode");
inline constexpr QLatin1String clientDownloadFolder("client~downloadFolder");
inline constexpr QLatin1String clientFaxFolder("client~faxFolder");
inline constexpr QLatin1String clientFiletransferUploadFolder("client~filetransferUploadFolder");
inline constexpr QLatin1String clientHandsfreeConfigured("client~handsfreeConfigured");
inline constexpr QLatin1String clientIsInitialized("client~isInitialized");
inline constexpr QLatin1String clientLastVacuum("client~lastVacuum");
inline constexpr QLatin1String clientLocations("client~locations");
inline constexpr QLatin1String clientRdpMode("client~rdpMode");
inline constexpr QLatin1String clientRecentEmojis("client~recentEmojis");
inline constexpr QLatin1String clientShowAdvancedSettings("client~showAdvancedSettings");
inline constexpr QLatin1String clientTheme("client~theme");
inline constexpr QLatin1String clientUseSystemTheme("client~useSystemTheme");
inline constexpr QLatin1String clientVersion("client~version");

// connection
inline constexpr QLatin1String connectionApitoken("connection~apitoken");
inline constexpr QLatin1String connectionApplianceId("connection~applianceId");
inline constexpr QLatin1String connectionDb011accDebug("connection~db_011acc_debug");
inline constexpr QLatin1String connectionDeviceId("connection~deviceId");
inline constexpr QLatin1String connectionFeatureFlags("connection~featureFlags");
inline constexpr QLatin1String connectionIdentity("connection~identity");
inline constexpr QLatin1String connectionInstanceName("connection~instanceName");
inline constexpr QLatin1String connectionResource("connection~resource");
inline constexpr QLatin1String connectionServer("connection~server");
inline constexpr QLatin1String connectionUseProxy("connection~useProxy");

// contacts
inline constexpr QLatin1String contactsLastChangedEvent("contacts~lastChangedEvent");

// default
inline constexpr QLatin1String defaultCameraId("default~cameraId");

// eventsEvent
inline constexpr QLatin1String eventsEventLastCached("eventsEvent~lastCached");

// fax
inline constexpr QLatin1String faxAutoSendEnabled("fax~autoSendEnabled");
inline constexpr QLatin1String faxAutoSendTimeout("fax~autoSendTimeout");
inline constexpr QLatin1String faxGhostscriptPath("fax~ghostscriptPath");
inline constexpr QLatin1String faxPath("fax~path");

// flickable
inline constexpr QLatin1String flickableScrollInertiaReduced("flickable~scrollInertiaReduced");

// headset
inline constexpr QLatin1String headsetVendor("headset~%1");

// journal
inline constexpr QLatin1String journalFilterOptions("journal~filterOptions");
inline constexpr QLatin1String journalFilterPredicate("journal~filterPredicate");
inline constexpr QLatin1String journalHideSystemCalls("journal~hideSystemCalls");
inline constexpr QLatin1String journalJournalDetailsTabIdx("journal~journalDetailsTabIdx");
inline constexpr QLatin1String journalTeamFilterOptions("journal~%1~filterOptions");

// kuando
inline constexpr QLatin1String kuandoRingtoneIndex("kuando~ringtoneIndex");
inline constexpr QLatin1String kuandoRingtoneVolumeIndex("kuando~ringtoneVolumeIndex");

// language
inline constexpr QLatin1String languageSuffix("language~suffix");

// location
inline constexpr QLatin1String locationHistoryRecent("location~history~recent");
inline constexpr QLatin1String locationHistoryDevices("location~history~devices");

// loginDetails
inline constexpr QLatin1String loginDetailsDeviceId("loginDetails~deviceId");
inline constexpr QLatin1String loginDetailsPassword("loginDetails~password");
inline constexpr QLatin1String loginDetailsServer("loginDetails~server");
inline constexpr QLatin1String loginDetailsUsername("loginDetails~username");

// mainForm
inline constexpr QLatin1String mainFormActiveScreen("mainForm~activeScreen");
inline constexpr QLatin1String mainFormHeight("mainForm~height");
inline constexpr QLatin1String mainFormWidth("mainForm~width");
inline constexpr QLatin1String mainFormXPosition("mainForm~xPosition");
inline constexpr QLatin1String mainFormYPosition("mainForm~yPosition");

// notifications
inline constexpr QLatin1String notificationsCallNotificationType("notifications~callNotificationType");
inline constexpr QLatin1String notificationsGroupCallNotificationEnabled(
    "notifications~groupCallNotificationEnabled");
inline constexpr QLatin1String notificationsMessagesDuration("notifications~messagesDuration");
inline constexpr QLatin1String notificationsMessagesEnabled("notifications~messagesEnabled");
inline constexpr QLatin1String notificationsMessagetonesEnabled("notifications~messagetonesEnabled");
inline constexpr QLatin1String notificationsMissedCallNotificationType(
    "notifications~missedCallNotificationType");
inline constexpr QLatin1String notificationsNativeEnabled("notifications~nativeEnabled");
inline constexpr QLatin1String notificationsNotificationsSuppressedGroup(
    "notifications~notificationsSuppressedGroup");
inline constexpr QLatin1String notificationsNotificationsSuppressedScreenshare(
    "notifications~notificationsSuppressedScreenshare");
inline constexpr QLatin1String notificationsPickupNotificationEnabled(
    "notifications~pickupNotificationEnabled");
inline constexpr QLatin1String notificationsWhatsappNotificationEnabled(
    "notifications~whatsappNotificationEnabled");

// outboundrule
inline constexpr QLatin1String outboundruleActiveDisplayName("outboundrule~active~displayName");
inline constexpr QLatin1String outboundruleActiveName("outboundrule~active~name");
inline constexpr QLatin1String outboundruleActivePrefix("outboundrule~active~prefix");
inline constexpr QLatin1String outboundruleHistory("outboundrule~history");

// outlook
inline constexpr QLatin1String outlookFolderids("outlook~folderids");
inline constexpr QLatin1String outlookFolders("outlook~folders");

// phonebook
inline constexpr QLatin1String phonebookLastPhonebookIdx("phonebook~lastPhonebookIdx");

// proxyDetails
inline constexpr QLatin1String proxyDetailsPassword("proxyDetails~password");
inline constexpr QLatin1String proxyDetailsPort("proxyDetails~port");
inline constexpr QLatin1String proxyDetailsServer("proxyDetails~server");
inline constexpr QLatin1String proxyDetailsUser("proxyDetails~user");

// redirection
inline constexpr QLatin1String redirectionHistory("redirection~history");

// roster
inline constexpr QLatin1String rosterFilterPredicate("roster~filterPredicate");
inline constexpr QLatin1String rosterShowDetails("roster~showDetails");
inline constexpr QLatin1String rosterSortType("roster~sortType");

// search
inline constexpr QLatin1String searchLastResults("search~lastResults");

// shortcuts
inline constexpr QLatin1String shortcutsAppExpanded("shortcuts~appExpanded");
inline constexpr QLatin1String shortcutsAppMini("shortcuts~appMini");
inline constexpr QLatin1String shortcutsAppNormal("shortcuts~appNormal");
inline constexpr QLatin1String shortcutsClickToDial("shortcuts~clickToDial");
inline constexpr QLatin1String shortcutsCloseCurrentConversation("shortcuts~closeCurrentConversation");
inline constexpr QLatin1String shortcutsDial("shortcuts~dial");
inline constexpr QLatin1String shortcutsOpenJournal("shortcuts~openJournal");
inline constexpr QLatin1String shortcutsOpenPhonebook("shortcuts~openPhonebook");
inline constexpr QLatin1String shortcutsOpenRoster("shortcuts~openRoster");
inline constexpr QLatin1String shortcutsOpenSettings("shortcuts~openSettings");
inline constexpr QLatin1String shortcutsOpenStart("shortcuts~openStart");
inline constexpr QLatin1String shortcutsShowWindow("shortcuts~showWindow");
inline constexpr QLatin1String shortcutsSmartOffhook("shortcuts~smartOffhook");

// teamController
inline constexpr QLatin1String teamControllerSelectedTeam("teamController~selectedTeam");

// update
inline constexpr QLatin1String updateAutoUpdateEnabled("update~autoUpdateEnabled");
inline constexpr QLatin1String updateChannel("update~channel");

// video
inline constexpr QLatin1String videoBackground("video~background");
inline constexpr QLatin1String videoCustomBackground("video~customBackground");

// videoForm
inline constexpr QLatin1String videoFormActiveScreen("videoForm~activeScreen");
inline constexpr QLatin1String videoFormDoorbellHeight("videoForm~doorbellHeight");
inline constexpr QLatin1String videoFormDoorbellWidth("videoForm~doorbellWidth");
inline constexpr QLatin1String videoFormDoorbellXPosition("videoForm~doorbellXPosition");
inline constexpr QLatin1String videoFormDoorbellYPosition("videoForm~doorbellYPosition");
inline constexpr QLatin1String videoFormHeight("videoForm~height");
inline constexpr QLatin1String videoFormWidth("videoForm~width");
inline constexpr QLatin1String videoFormXPosition("videoForm~xPosition");
inline constexpr QLatin1String videoFormYPosition("videoForm~yPosition");

// zksoftphone
inline constexpr QLatin1String zksoftphoneHdAudio("zksoftphone~HdAudio");

} // namespace service::keys

// Defaults of the keys whose default matters beyond their owner.
namespace service::keys::defaults {

inline constexpr bool clientDebugMode = false;
inline constexpr bool connectionDb011accDebug = false;
inline constexpr bool clientIsInitialized = false;
inline constexpr QLatin1String eventsEventLastCached("0");
inline constexpr qint64 contactsLastChangedEvent = 0;
inline constexpr qint64 clientLastVacuum = 0;
inline constexpr bool connectionUseProxy = false;
inline constexpr bool clientChatAllowed = false;
inline constexpr bool clientRdpMode = false;
inline constexpr bool updateAutoUpdateEnabled = true;
inline constexpr QLatin1String updateChannel("cloud");
inline constexpr int autoAwayTimeoutMin = 10;
inline constexpr int notificationsMessagesDuration = 10;
inline constexpr int notificationsCallNotificationType = 0;
inline constexpr int notificationsMissedCallNotificationType = 0;
inline constexpr bool faxAutoSendEnabled = false;
inline constexpr int faxAutoSendTimeout = 60;
inline constexpr int rosterSortType = 2;
inline constexpr QLatin1String rosterShowDetails("1");
inline constexpr int kuandoRingtoneIndex = 1;
inline constexpr int kuandoRingtoneVolumeIndex = 0;
inline constexpr bool zksoftphoneHdAudio = true;
inline constexpr QLatin1String headsetVendor("auto");
inline constexpr int mainFormWidth = 1280;
inline constexpr int mainFormHeight = 720;
inline constexpr int mainFormActiveScreen = 0;
inline constexpr int videoFormWidth = 1280;
inline constexpr int videoFormHeight = 720;
inline constexpr int videoFormDoorbellWidth = 1280;
inline constexpr int videoFormDoorbellHeight = 720;
inline constexpr int videoFormActiveScreen = 0;
inline constexpr QLatin1String videoBackground("none");
inline constexpr QLatin1String vidoraPort("0");

} // namespace service::keys::defaults
