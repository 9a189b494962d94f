#include "ui/loader/DataModels.h"

#include "data/account/Account.h"
#include "data/action/ActionIconList.h"
#include "data/blfset/BlfSet.h"
#include "data/blfset/KeyDefinition.h"
#include "data/call/OutboundRuleList.h"
#include "data/call/PhonecallList.h"
#include "data/chat/ChatMessage.h"
#include "data/chat/Conversation.h"
#include "data/chat/FileTransferList.h"
#include "data/chat/Group.h"
#include "data/chat/GroupParticipant.h"
#include "data/chat/MediaProxyModel.h"
#include "data/chat/ParticipantListModel.h"
#include "data/chat/ParticipantListProxyModel.h"
#include "data/chat/SQLMessageListModel.h"
#include "data/device/DeviceListModel.h"
#include "data/device/DeviceQmlProxy.h"
#include "data/device/DynamicLocationQmlProxy.h"
#include "data/journal/JournalAnnotationListModel.h"
#include "data/journal/JournalEntry.h"
#include "data/journal/VoicemailEntry.h"
#include "data/label/Label.h"
#include "data/label/LabelListModel.h"
#include "data/phonebook/AbstractPhonebook.h"
#include "data/phonebook/PhonebookList.h"
#include "data/phonebook/QuveraPhonebookEntry.h"
#include "data/phonebook/QuveraPhonebookListModel.h"
#include "data/pickup/PickupEntry.h"
#include "data/pickup/PickupList.h"
#include "data/action/AppAction.h"
#include "data/action/UrlAction.h"
#include "data/profile/AbstractProfileAction.h"
#include "data/profile/Profile.h"
#include "data/profile/ProfileTimeTrigger.h"
#include "data/profile/StatusColorList.h"
#include "data/profile/StatusIconList.h"
#include "data/queue/TeamCallWaiting.h"
#include "data/queue/TeamEntry.h"
#include "data/queue/TeamMember.h"
#include "data/queue/TeamMembers.h"
#include "data/queue/TeamPresence.h"
#include "data/queue/TeamWaitingCalls.h"
#include "data/recording/Record.h"
#include "data/recording/RecordEvent.h"
#include "data/recording/Recordings.h"
#include "data/roster/Contact.h"
#include "data/roster/Doorbell.h"
#include "data/extensionswitch/ExtensionSwitchLogEntry.h"
#include "data/extensionswitch/ExtensionSwitchLogModel.h"
#include "data/roster/ExtensionSwitch.h"
#include "data/roster/RosterItem.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "data/sqlmodel/SqlJournal.h"
#include "data/sqlmodel/TeamSqlJournal.h"
#include "data/toast/Toast.h"
#include "data/toast/ToastQmlProxy.h"
#include "data/whatsapp/WhatsappEntry.h"
#include "data/whatsapp/WhatsappTemplate.h"
#include "data/sqlmodel/WhatsappJournal.h"
#include "service/journal/JournalService.h"
#include "ui/audio/DesktopAudioController.h"
#include "ui/call/PhonecallListProxyModel.h"
#include "ui/phonebook/PhonebookFilterResultList.h"
#include "ui/queue/TeamDetailsProxyModel.h"
#include "ui/redirection/RedirectionController.h"
#include "ui/roster/RosterProxyModel.h"
#include "ui/assign/AssignLabel.h"
#include "ui/assign/AssignUser.h"
#include "util/audio/AudioDevice.h"
#include "util/ui/Callback.h"

#include <QQmlEngine>

namespace ui {

namespace {

// The refusal texts of the uncreatable types.
QString notPossibleToCreate(const QString& word)
{
    return QStringLiteral("It's not possible to create ") + word + QStringLiteral(" instance from QML");
}

QString notPossibleToCreateInstanceOf(const QString& word)
{
    return QStringLiteral("It's not possible to create instance of ") + word;
}

QString cantCreateFromQml(const QString& word)
{
    return QStringLiteral("Can't create ") + word + QStringLiteral(" from QML");
}

QString cantCreateInstanceFromQml(const QString& word)
{
    return QStringLiteral("Can't create ") + word + QStringLiteral(" instance from QML");
}

QString cantCreateInstance(const QString& word)
{
    return QStringLiteral("Can't create ") + word + QStringLiteral(" instance");
}

QString cantCreateUseAccount(const QString& word)
{
    return QStringLiteral("Can't create ") + word + QStringLiteral(" from QML, use account");
}

} // namespace

void registerDataModels()
{
    // The search's and the pick lists' types are QML modules of their own (ui/qmltypes); the rows'
    // handles are values that the views pass around.
    qRegisterMetaType<ui::AssignLabelQmlProxy>("ui::AssignLabelQmlProxy");
    qRegisterMetaType<ui::AssignUserQmlProxy>("ui::AssignUserQmlProxy");
    qmlRegisterType<data::Contact>("net.quvera.contact", 1, 0, "Contact");
    qmlRegisterUncreatableType<data::Label>(
        "net.quvera.label", 1, 0, "Label", notPossibleToCreate(QStringLiteral("Label")));
    qRegisterMetaType<data::LabelQmlProxy>("data::LabelQmlProxy");
    qRegisterMetaType<data::Label::Source>("Label::Source");
    qRegisterMetaType<data::JournalEntryQmlProxy>("data::JournalEntryQmlProxy");
    qRegisterMetaType<data::JournalEntry::JournalType>("data::JournalEntry::JournalType");
    qRegisterMetaType<data::JournalEntry::SourceType>("data::JournalEntry::SourceType");
    qRegisterMetaType<data::JournalEntry::ResultDetails>("data::JournalEntry::ResultDetails");
    qRegisterMetaType<data::WhatsappEntryQmlProxy>("data::WhatsappEntryQmlProxy");
    qRegisterMetaType<data::WhatsappTemplateQmlProxy>("data::WhatsappTemplateQmlProxy");
    qmlRegisterUncreatableType<data::WhatsappTemplatePlaceholder>("net.quvera.whatsappTemplate", 1, 0,
        "WhatsappTemplatePlaceholder", notPossibleToCreate(QStringLiteral("WhatsappTemplatePlaceholder")));
    qRegisterMetaType<data::WhatsappTemplatePlaceholderQmlProxy>("data::WhatsappTemplatePlaceholderQmlProxy");
    qmlRegisterUncreatableType<data::WhatsappTemplatePlaceholderListModel>("net.quvera.whatsappTemplate", 1, 0,
        "WhatsappTemplatePlaceholderListModel", notPossibleToCreate(QStringLiteral("WhatsappTemplatePlaceholderListModel")));
    // Requests of the views carry a callback (main form popups among them).
    qRegisterMetaType<util::ui::Callback*>("util::ui::Callback*");
    qmlRegisterUncreatableType<data::JournalAnnotation>("net.quvera.journalAnnotation", 1, 0, "JournalAnnotation",
        QStringLiteral("It's not possible to create JournalAnnotation instance from QML"));
    qRegisterMetaType<data::JournalAnnotationQmlProxy>("data::JournalAnnotationQmlProxy");
    qmlRegisterUncreatableType<data::JournalAnnotationListModel>("net.quvera.journalAnnotationListModel", 1, 0,
        "JournalAnnotationListModel", notPossibleToCreate(QStringLiteral("JournalAnnotationListModel")));
    qmlRegisterUncreatableType<data::AbstractPhonebook>(
        "net.quvera.phonebook", 1, 0, "AbstractPhonebook", QStringLiteral("Can't create AbstractPhonebook from QML"));
    qRegisterMetaType<data::AbstractPhonebook*>("AbstractPhonebook*");
    const QString useAPhonebook = QStringLiteral("Use a phonebook to obtain an instance of PhonebookEntry");
    qmlRegisterUncreatableType<data::QuveraPhonebookEntry>(
        "net.quvera.phonebookEntry", 1, 0, "QuveraPhonebookEntry", useAPhonebook);
    qRegisterMetaType<data::PhonebookEntryQmlProxy>("data::PhonebookEntryQmlProxy");
    qRegisterMetaType<data::PhonebookEntryPtr>("PhonebookEntryPtr");
    qmlRegisterUncreatableType<data::AbstractPhonebookListModel>("net.quvera.abstractPhonebookListModel", 1, 0,
        "AbstractPhonebookListModel", notPossibleToCreate(QStringLiteral("AbstractPhonebookListModel")));
    qmlRegisterUncreatableType<data::QuveraPhonebookListModel>("net.quvera.quveraPhonebookListModel", 1, 0,
        "QuveraPhonebookListModel", QStringLiteral("Cannot create QuveraPhonebookListModel from QML"));
    qmlRegisterUncreatableType<data::Group>(
        "net.quvera.group", 1, 0, "Group", cantCreateUseAccount(QStringLiteral("Group")));
    qRegisterMetaType<data::GroupQmlProxy>("data::GroupQmlProxy");
    qmlRegisterUncreatableType<data::GroupParticipant>("net.quvera.groupParticipant", 1, 0, "GroupParticipant",
        cantCreateUseAccount(QStringLiteral("GroupParticipant")));
    qRegisterMetaType<data::GroupParticipantQmlProxy>("data::GroupParticipantQmlProxy");
    qmlRegisterUncreatableType<data::ParticipantListModel>("net.quvera.participantListModel", 1, 0,
        "ParticipantListModel", cantCreateUseAccount(QStringLiteral("ParticipantListModel")));
    qmlRegisterUncreatableType<data::ParticipantListProxyModel>("net.quvera.participantListProxyModel", 1, 0,
        "ParticipantListProxyModel", notPossibleToCreate(QStringLiteral("ParticipantListProxyModel")));
    qmlRegisterUncreatableType<data::ui::MediaProxyModel>("net.quvera.mediaProxyModel", 1, 0, "MediaProxyModel",
        QStringLiteral("It's not possible to create MediaProxyModel instance from QML"));
    qmlRegisterUncreatableType<data::FileTransfer>("net.quvera.fileTransfer", 1, 0, "FileTransfer",
        notPossibleToCreateInstanceOf(QStringLiteral("FileTransfer")));
    qmlRegisterUncreatableType<data::FileTransferList>("net.quvera.fileTransferList", 1, 0,
        "FileTransferList", notPossibleToCreateInstanceOf(QStringLiteral("FileTransferList")));
    qRegisterMetaType<data::call::PhonecallQmlProxy>("data::call::PhonecallQmlProxy");
    qmlRegisterUncreatableType<data::recording::RecordEvent>("net.quvera.recordEvent", 1, 0, "RecordEvent",
        cantCreateInstance(QStringLiteral("RecordEvent")));
    qmlRegisterUncreatableType<data::recording::Record>(
        "net.quvera.record", 1, 0, "Record", cantCreateInstance(QStringLiteral("Record")));
    qmlRegisterUncreatableType<data::recording::Recordings>(
        "net.quvera.recordings", 1, 0, "Recordings", cantCreateInstance(QStringLiteral("Recordings")));
    qmlRegisterUncreatableType<data::OutboundRuleList>("net.quvera.outboundRuleList", 1, 0,
        "OutboundRuleList", cantCreateInstanceFromQml(QStringLiteral("OutboundRuleList")));
    qRegisterMetaType<data::OutboundRuleQmlProxy>("data::OutboundRuleQmlProxy");
    qmlRegisterUncreatableType<data::ChatMessage>(
        "net.quvera.chatMessage", 1, 0, "ChatMessage", QStringLiteral("Can't create ChatMessage from QML"));
    qmlRegisterUncreatableType<data::ui::SQLMessageListModel>("net.quvera.sqlMessageListModel", 1, 0,
        "SQLMessageListModel", QStringLiteral("Can't create SQLMessageListModel from QML"));
    qRegisterMetaType<data::ui::ToastQmlProxy>("data::ui::ToastQmlProxy");
    qmlRegisterUncreatableType<data::RosterUser>(
        "net.quvera.rosterUser", 1, 0, "RosterUser", cantCreateUseAccount(QStringLiteral("RosterUser")));
    qmlRegisterUncreatableType<data::RosterItem>("net.quvera.rosterItem", 1, 0, "RosterItem",
        QStringLiteral("RosterItem is an abstract class and not creatable"));
    qRegisterMetaType<data::RosterItemQmlProxy>("data::RosterItemQmlProxy");
    qRegisterMetaType<data::RosterUserQmlProxy>("data::RosterUserQmlProxy");
    qRegisterMetaType<data::ContactQmlProxy>("data::ContactQmlProxy");
    qRegisterMetaType<data::DeviceQmlProxy>("data::DeviceQmlProxy");
    qRegisterMetaType<data::DevicePtr>("data::DevicePtr");
    qmlRegisterUncreatableType<data::DeviceListModel>("net.quvera.deviceListModel", 1, 0, "DeviceListModel",
        QStringLiteral("It's not possible to create DeviceListModel instance from QML"));
    qmlRegisterUncreatableType<data::DynamicLocation>("net.quvera.dynamicLocation", 1, 0, "DynamicLocation",
        cantCreateUseAccount(QStringLiteral("DynamicLocation")));
    qRegisterMetaType<data::DynamicLocationQmlProxy>("data::DynamicLocationQmlProxy");
    qRegisterMetaType<data::DoorbellQmlProxy>("data::DoorbellQmlProxy");
    qRegisterMetaType<data::TeamEntryQmlProxy>("data::TeamEntryQmlProxy");
    qmlRegisterUncreatableMetaObject(RedirectionController::staticMetaObject, "net.quvera.redirectionType", 1,
        0, "RedirectionType", QStringLiteral("Can't create RedirectionType from QML"));
    qmlRegisterUncreatableType<data::queue::TeamCallWaiting>("net.quvera.teamCallWaiting", 1, 0,
        "TeamCallWaiting", QStringLiteral("It's not possible to create instance of TeamCallWaiting"));
    qmlRegisterUncreatableType<data::queue::TeamWaitingCalls>("net.quvera.teamWaitingCalls", 1, 0,
        "TeamWaitingCalls", QStringLiteral("It's not possible to create instance of TeamWaitingCalls"));
    qRegisterMetaType<QSharedPointer<data::queue::TeamCallWaiting>>(
        "QSharedPointer<data::queue::TeamCallWaiting>");
    if (!QMetaType::hasRegisteredConverterFunction<QSharedPointer<data::queue::TeamCallWaiting>,
            QObject*>()) {
        QMetaType::registerConverter<QSharedPointer<data::queue::TeamCallWaiting>, QObject*>(
            [](const QSharedPointer<data::queue::TeamCallWaiting>& call) -> QObject* { return call.data(); });
    }
    qmlRegisterUncreatableType<data::queue::TeamMember>("net.quvera.teamMember", 1, 0, "TeamMember",
        notPossibleToCreateInstanceOf(QStringLiteral("TeamMember")));
    qmlRegisterUncreatableType<data::ExtensionSwitch>("net.quvera.extensionSwitch", 1, 0, "ExtensionSwitch",
        QStringLiteral("A extension switch can't be created from QML, use RosterController instead"));
    qmlRegisterUncreatableType<data::ExtensionSwitchLogEntry>("net.quvera.extensionSwitch", 1, 0,
        "ExtensionSwitchLogEntry", notPossibleToCreate(QStringLiteral("ExtensionSwitchLogEntry")));
    qRegisterMetaType<data::PhoneStateQmlProxy>("data::PhoneStateQmlProxy");
    qRegisterMetaType<data::ClientStateQmlProxy>("data::ClientStateQmlProxy");
    qmlRegisterUncreatableType<data::pickup::PickupEntry>("net.quvera.pickupEntry", 1, 0, "PickupEntry",
        notPossibleToCreateInstanceOf(QStringLiteral("PickupEntry")));
    qRegisterMetaType<data::pickup::PickupEntryQmlProxy>("data::pickup::PickupEntryQmlProxy");
    qRegisterMetaType<data::Account::ConnectionStateEnum>("data::Account::ConnectionStateEnum");
    qmlRegisterUncreatableType<data::AudioDevice>("net.quvera.audioDevice", 1, 0, "AudioDevice",
        notPossibleToCreateInstanceOf(QStringLiteral("AudioDevice")));
    qRegisterMetaType<data::AudioDevicePtr>("AudioDevicePtr");
    // Presence profiles, their actions and time triggers; the editor makes them.
    qmlRegisterUncreatableType<data::AppAction>(
        "net.quvera.action", 1, 0, "AppAction", notPossibleToCreate(QStringLiteral("AppAction")));
    qmlRegisterUncreatableType<data::UrlAction>(
        "net.quvera.action", 1, 0, "UrlAction", notPossibleToCreate(QStringLiteral("UrlAction")));
    qmlRegisterUncreatableType<data::profile::Profile>("net.quvera.profile", 1, 0, "Profile",
        QStringLiteral("A profile can't be created from QML, use ProfileController instead"));
    qmlRegisterUncreatableType<data::profile::AbstractProfileAction>("net.quvera.profileAction", 1, 0,
        "AbstractProfileAction",
        QStringLiteral("A profile action can't be created from QML, use ProfileController instead"));
    qmlRegisterUncreatableType<data::profile::ProfileTimeTrigger>("net.quvera.profileTimeTrigger", 1, 0,
        "ProfileTimeTrigger",
        QStringLiteral("A profile time trigger can't be created from QML, use ProfileController instead"));
    // The boxes of the profile and action editors get their rows from the controllers.
    qmlRegisterUncreatableType<data::profile::StatusColorList>("net.quvera.statusColorList", 1, 0,
        "StatusColorList", cantCreateFromQml(QStringLiteral("StatusColorList")));
    qmlRegisterUncreatableType<data::profile::StatusIconList>("net.quvera.statusIconList", 1, 0, "StatusIconList",
        cantCreateFromQml(QStringLiteral("StatusIconList")));
    qmlRegisterUncreatableType<data::action::ActionIconList>("net.quvera.actionIconList", 1, 0, "ActionIconList",
        cantCreateFromQml(QStringLiteral("ActionIconList")));
}

void registerDesktopDataModels()
{
    qRegisterMetaType<DesktopAudioController::CallAudioState>("ui::DesktopAudioController::CallAudioState");
    qmlRegisterUncreatableType<DesktopAudioController>("net.quvera.callAudioState", 1, 0, "CallAudioState",
        cantCreateFromQml(QStringLiteral("CallAudioState")));
}

} // namespace ui
