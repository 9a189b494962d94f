/*
 * Makes the values and pointers that views and controllers exchange known to Qt's meta-type
 * system, so that a QVariant can carry them and a lookup by name finds them. The functions keep no
 * state of their own: the result lies in Qt's process-wide registry. UILoader::initController()
 * runs the general one, and UILoader::preloadFirstViews() counts on that, as the views it reads
 * name these types. Qt has to see a complete type to register it, even behind a pointer, hence the
 * full includes.
 */
#include "ui/loader/DataModels.h"

#include "data/account/Account.h"
#include "data/blfset/BlfSet.h"
#include "data/blfset/KeyDefinition.h"
#include "data/call/OutboundRuleList.h"
#include "data/call/PhonecallList.h"
#include "data/chat/Conversation.h"
#include "data/chat/Group.h"
#include "data/chat/GroupParticipant.h"
#include "data/device/DeviceListModel.h"
#include "data/device/DeviceQmlProxy.h"
#include "data/device/DynamicLocationQmlProxy.h"
#include "data/extensionswitch/ExtensionSwitchLogEntry.h"
#include "data/extensionswitch/ExtensionSwitchLogModel.h"
#include "data/journal/JournalAnnotation.h"
#include "data/journal/JournalEntry.h"
#include "data/journal/VoicemailEntry.h"
#include "data/label/Label.h"
#include "data/label/LabelListModel.h"
#include "data/phonebook/AbstractPhonebook.h"
#include "data/phonebook/PhonebookList.h"
#include "data/phonebook/QuveraPhonebookEntry.h"
#include "data/pickup/PickupEntry.h"
#include "data/pickup/PickupList.h"
#include "data/queue/TeamCallWaiting.h"
#include "data/queue/TeamEntry.h"
#include "data/queue/TeamMembers.h"
#include "data/queue/TeamPresence.h"
#include "data/roster/Contact.h"
#include "data/roster/Doorbell.h"
#include "data/roster/RosterItem.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "data/sqlmodel/SqlJournal.h"
#include "data/sqlmodel/TeamSqlJournal.h"
#include "data/sqlmodel/WhatsappJournal.h"
#include "data/toast/Toast.h"
#include "data/toast/ToastQmlProxy.h"
#include "data/whatsapp/WhatsappEntry.h"
#include "data/whatsapp/WhatsappTemplate.h"
#include "service/journal/JournalService.h"
#include "ui/assign/AssignLabel.h"
#include "ui/assign/AssignUser.h"
#include "ui/audio/DesktopAudioController.h"
#include "ui/call/PhonecallListProxyModel.h"
#include "ui/phonebook/PhonebookFilterResultList.h"
#include "ui/queue/TeamDetailsProxyModel.h"
#include "ui/roster/RosterProxyModel.h"
#include "util/audio/AudioDevice.h"
#include "util/ui/Callback.h"

#include <QMetaType>

namespace ui {

// Registering a type again under the same name yields its existing id, so lines can stand in any
// order and a repeated call does no harm; only the converter below needs a check of its own for
// that.
void registerDataModels()
{
    // The search's and the pick lists' types are QML modules of their own (ui/qmltypes); the rows'
    // handles are values that the views pass around.
    qRegisterMetaType<ui::AssignLabelQmlProxy>("ui::AssignLabelQmlProxy");
    qRegisterMetaType<ui::AssignUserQmlProxy>("ui::AssignUserQmlProxy");
    qRegisterMetaType<data::LabelQmlProxy>("data::LabelQmlProxy");
    // A lookup by name has to match this text. It leaves out data::, so "Label::Source" becomes a
    // further name for data::Label::Source.
    qRegisterMetaType<data::Label::Source>("Label::Source");
    // JournalController returns selectedEntry and playedEntry as this type: each read wraps the
    // current entry pointer in a new handle, which can be null.
    qRegisterMetaType<data::JournalEntryQmlProxy>("data::JournalEntryQmlProxy");
    qRegisterMetaType<data::JournalEntry::JournalType>("data::JournalEntry::JournalType");
    qRegisterMetaType<data::JournalEntry::SourceType>("data::JournalEntry::SourceType");
    qRegisterMetaType<data::JournalEntry::ResultDetails>("data::JournalEntry::ResultDetails");
    qRegisterMetaType<data::WhatsappEntryQmlProxy>("data::WhatsappEntryQmlProxy");
    qRegisterMetaType<data::WhatsappTemplateQmlProxy>("data::WhatsappTemplateQmlProxy");
    qRegisterMetaType<data::WhatsappTemplatePlaceholderQmlProxy>("data::WhatsappTemplatePlaceholderQmlProxy");
    // Requests of the views carry a callback (main form popups among them).
    qRegisterMetaType<util::ui::Callback*>("util::ui::Callback*");
    qRegisterMetaType<data::JournalAnnotationQmlProxy>("data::JournalAnnotationQmlProxy");
    // A QVariant that carries this plain pointer neither owns the phonebook nor notices its
    // deletion.
    qRegisterMetaType<data::AbstractPhonebook*>("AbstractPhonebook*");
    qRegisterMetaType<data::PhonebookEntryQmlProxy>("data::PhonebookEntryQmlProxy");
    qRegisterMetaType<data::PhonebookEntryPtr>("PhonebookEntryPtr");
    qRegisterMetaType<data::GroupQmlProxy>("data::GroupQmlProxy");
    qRegisterMetaType<data::GroupParticipantQmlProxy>("data::GroupParticipantQmlProxy");
    qRegisterMetaType<data::call::PhonecallQmlProxy>("data::call::PhonecallQmlProxy");
    qRegisterMetaType<data::OutboundRuleQmlProxy>("data::OutboundRuleQmlProxy");
    qRegisterMetaType<data::ui::ToastQmlProxy>("data::ui::ToastQmlProxy");
    qRegisterMetaType<data::RosterItemQmlProxy>("data::RosterItemQmlProxy");
    qRegisterMetaType<data::RosterUserQmlProxy>("data::RosterUserQmlProxy");
    qRegisterMetaType<data::ContactQmlProxy>("data::ContactQmlProxy");
    qRegisterMetaType<data::DeviceQmlProxy>("data::DeviceQmlProxy");
    qRegisterMetaType<data::DevicePtr>("data::DevicePtr");
    qRegisterMetaType<data::DynamicLocationQmlProxy>("data::DynamicLocationQmlProxy");
    qRegisterMetaType<data::DoorbellQmlProxy>("data::DoorbellQmlProxy");
    qRegisterMetaType<data::TeamEntryQmlProxy>("data::TeamEntryQmlProxy");
    qRegisterMetaType<QSharedPointer<data::queue::TeamCallWaiting>>(
        "QSharedPointer<data::queue::TeamCallWaiting>");
    // Qt can add this conversion itself when a shared pointer to a QObject class is registered,
    // and it refuses a second converter for the same pair of types with a warning.
    if (!QMetaType::hasRegisteredConverterFunction<QSharedPointer<data::queue::TeamCallWaiting>,
            QObject*>()) {
        // The result is the bare pointer, null for an empty shared pointer. It takes no share in
        // the ownership, so it is valid only while some QSharedPointer still holds the call.
        QMetaType::registerConverter<QSharedPointer<data::queue::TeamCallWaiting>, QObject*>(
            [](const QSharedPointer<data::queue::TeamCallWaiting>& call) -> QObject* { return call.data(); });
    }
    qRegisterMetaType<data::PhoneStateQmlProxy>("data::PhoneStateQmlProxy");
    qRegisterMetaType<data::ClientStateQmlProxy>("data::ClientStateQmlProxy");
    qRegisterMetaType<data::pickup::PickupEntryQmlProxy>("data::pickup::PickupEntryQmlProxy");
    qRegisterMetaType<data::Account::ConnectionStateEnum>("data::Account::ConnectionStateEnum");
    qRegisterMetaType<data::AudioDevicePtr>("AudioDevicePtr");
}

void registerDesktopDataModels()
{
    // The template argument resolves inside namespace ui, but the text is taken as written and so
    // has to spell out ui:: itself.
    qRegisterMetaType<DesktopAudioController::CallAudioState>("ui::DesktopAudioController::CallAudioState");
}

} // namespace ui
