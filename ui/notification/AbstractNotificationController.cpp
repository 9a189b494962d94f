/*
 * Connects signals of the account, its lists and several services to the handlers of this
 * controller. Two lasting connections from initController() re-emit group call events as the
 * controller's own signals, and these reach its handlers only while it is activated. The rest of
 * the wiring belongs to one activation: activate() records it in m_connections and deactivate()
 * undoes it, so activating again replaces the connections instead of doubling them.
 */
#include "ui/notification/AbstractNotificationController.h"

#include "data/account/Account.h"
#include "data/call/PhonecallList.h"
#include "data/chat/Conversation.h"
#include "data/pickup/PickupList.h"
#include "data/roster/RosterList.h"
#include "service/journal/JournalService.h"
#include "service/notification/NotificationService.h"
#include "service/store/registry/Registry.h"
#include "service/whatsapp/WhatsappService.h"

namespace ui {

AbstractNotificationController::AbstractNotificationController(QObject* parent)
    : AbstractController(parent)
{ }

// Meant to run once: these connections are not recorded in m_connections, so a second call would
// forward each group call event twice.
void AbstractNotificationController::initController()
{
    // For the life of the controller: the signals are emitted whether anyone listens or not.
    auto* notifications = getRegistry()->get<service::NotificationService>().data();
    connect(notifications, &service::NotificationService::groupCallStarted, this,
        &AbstractNotificationController::groupCallStarted);
    connect(notifications, &service::NotificationService::groupCallEnded, this,
        &AbstractNotificationController::groupCallEnded);
}

void AbstractNotificationController::activate()
{
    // The most derived deactivate(): closes what is open and drops an earlier activation's wiring.
    deactivate();

    // Read anew on each activation, so the wiring follows the account and lists of that moment.
    // The account must exist, while its lists may still be null.
    data::Account* acc = account();
    auto* calls = acc->calls();
    auto journal = getRegistry()->get<service::JournalService>();
    auto whatsapp = getRegistry()->get<service::WhatsappService>();
    using Self = AbstractNotificationController;
    // A sender the account does not have yet is left out; the next activation (when the store is
    // ready) finds it.
    const auto add = [this](const QMetaObject::Connection& connection) {
        if (connection)
            m_connections.append(connection);
    };
    // Not queued: when emitted on this object's thread, the notifications are closed before the
    // emitting code continues.
    add(connect(acc, &data::SignedInUser::clearData, this, &Self::closeAllNotifications));
    if (calls) {
        // Queued, so the handler runs from the event loop after the code that changed the list has
        // returned. A call already posted can still arrive after deactivate().
        add(connect(calls, &data::call::PhonecallList::newPhonecall, this, &Self::onNewPhonecall,
            Qt::QueuedConnection));
        add(connect(calls, &data::call::PhonecallList::activeCallChanged, this, &Self::onActiveCallChanged,
            Qt::QueuedConnection));
    }
    add(connect(journal.data(), &service::JournalService::entryAdded, this, &Self::onJournalEntryAdded,
        Qt::QueuedConnection));
    if (acc->pickups())
        add(connect(acc->pickups(), &data::pickup::PickupList::entryAdded, this, &Self::onNewPickupEntry,
            Qt::QueuedConnection));
    if (data::Conversation* conversation = acc->conversation()) {
        add(connect(conversation, &data::Conversation::newChatMessage, this, &Self::onNewChatMessage,
            Qt::QueuedConnection));
        add(connect(conversation, &data::Conversation::newChatMessages, this, &Self::onNewChatMessages,
            Qt::QueuedConnection));
    }
    if (acc->roster()) {
        add(connect(
            acc->roster(), &data::roster::RosterList::callbackRequested, this, &Self::onCallbackRequested));
        add(connect(acc->roster(), &data::roster::RosterList::dialRequested, this, &Self::onDialRequested));
    }
    if (calls)
        add(connect(calls, &data::call::PhonecallList::newConferenceCall, this, &Self::onNewConferenceCall,
            Qt::QueuedConnection));
    add(connect(this, &Self::groupCallStarted, this, &Self::onGroupCallStarted, Qt::QueuedConnection));
    add(connect(this, &Self::groupCallEnded, this, &Self::onGroupCallEnded, Qt::QueuedConnection));
    add(connect(whatsapp.data(), &service::WhatsappService::newWhatsappMessages, this,
        &Self::onWhatsappMessages, Qt::QueuedConnection));
}

void AbstractNotificationController::deactivate()
{
    // Also runs at the start of the first activation, so closing must work with nothing open.
    closeAllNotifications();
    // Disconnecting by handle leaves the forwarding from initController() and other listeners of
    // this object untouched.
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
}

void AbstractNotificationController::onActiveCallChanged() { }

} // namespace ui
