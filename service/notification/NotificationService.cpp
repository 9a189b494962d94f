/*
 * Decides which events of calls, conferences, chats, pickups, missed calls, faxes and WhatsApp
 * become notifications, and hands those to a presenter that draws them. init() makes the lasting
 * connections, and activate() wires the account's models, again once the store is ready. Each
 * handler checks the settings, the suppression rules and the view state, then calls show(), which
 * records what the presenter accepted in m_shown. Later events find a notification there by its id
 * or values to change it, fold into it or close it. The setters at the end change a setting, store
 * it and signal the change.
 */
#include "service/notification/NotificationService.h"

#include "data/account/Account.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/chat/ChatMessage.h"
#include "data/chat/Conversation.h"
#include "data/chat/Group.h"
#include "data/device/Device.h"
#include "data/device/DeviceList.h"
#include "data/journal/JournalEntry.h"
#include "data/pickup/PickupEntry.h"
#include "data/pickup/PickupList.h"
#include "data/roster/Contact.h"
#include "data/roster/NameUtils.h"
#include "data/roster/PhoneState.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "data/whatsapp/WhatsappEntry.h"
#include "message.pb.h"
#include "service/call/PhonecallService.h"
#include "service/connection/ConnectionService.h"
#include "service/contact/ContactService.h"
#include "service/fax/PrintFolderService.h"
#include "service/journal/JournalService.h"
#include "service/notification/NotificationPresenter.h"
#include "service/notification/NotificationViewState.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/SettingsKeys.h"
#include "service/toast/ToastService.h"
#include "service/whatsapp/WhatsappService.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QUuid>

#include <utility>

Q_LOGGING_CATEGORY(lcNotificationService, "service.NotificationService")

namespace service {

namespace {

using PhonecallPtr = QSharedPointer<data::call::Phonecall>;

// Each values map carries its notification's id under this key. show() reads it to refuse
// duplicates, so a map without it would be recorded under an empty id.
const QString idKey = QStringLiteral("notificationId");
const QString phonecallKey = QStringLiteral("phonecallProxy");
const QString journalEntryKey = QStringLiteral("journalEntryProxy");

// A map without a call yields a default-constructed proxy, so the predicates that scan the shown
// notifications test the result for null before they use it.
PhonecallPtr phonecallOf(const QVariantMap& values)
{
    return values.value(phonecallKey).value<data::call::PhonecallQmlProxy>().call();
}

// Null for a notification that holds no journal entry, such as a chat or a pickup, so the caller
// can run it over whatever is shown.
data::JournalEntryPtr journalEntryOf(const QVariantMap& values)
{
    const QVariant value = values.value(journalEntryKey);
    if (!value.canConvert<data::JournalEntryQmlProxy>())
        return {};
    return value.value<data::JournalEntryQmlProxy>().shared();
}

// Entries of the same caller to the same target: a later missed call counts up in the first's
// notification.
bool sameCaller(const data::JournalEntryPtr& a, const data::JournalEntryPtr& b)
{
    // Null matches nothing, not even another null. The target counts too: two calls from 100 to
    // the same target match, while a call from 100 to a different target gets a notification of
    // its own.
    return a && b && a->number() == b->number() && a->source() == b->source() && a->target() == b->target();
}

// A service the registry has, or null: the notifications go without what is missing.
template<typename T>
QSharedPointer<T> optional(const Registry* registry)
{
    // The registry is asked with has() before get(), so a service that is not registered comes
    // back as a null pointer that the callers test in their if.
    return registry && registry->has<T>() ? registry->get<T>() : QSharedPointer<T>();
}

// The id is derived from the group's name alone, so the handlers for the start, the end and the
// dialling of a group call reach the same notification without sharing any state: the group
// "sales" gives "sales/call".
QString groupCallId(const QString& groupName)
{
    return QStringLiteral("%1/call").arg(groupName);
}

} // namespace

NotificationService::NotificationService(QObject* parent)
    : AbstractService(parent)
{ }

NotificationService::~NotificationService() = default;

// Connections made here last as long as the service. They are not kept in m_connections, so the
// repeated activate() neither drops nor doubles them.
void NotificationService::init()
{
    // The connection's table keeps its handlers for good, so they hold the service weakly.
    using ServerMessage = qv::proto::message::ServerMessage;
    Registry* registry = getRegistry();
    const QPointer<NotificationService> self(this);
    if (auto connection = optional<ConnectionService>(registry)) {
        auto& listener = connection->messageListener;
        listener.addListener<qv::proto::rtc::GroupCallStartedEvent>(ServerMessage::kGroupCallStartedEvent,
            std::function<void(const qv::proto::rtc::GroupCallStartedEvent&)>(
                [self](const qv::proto::rtc::GroupCallStartedEvent& event) {
                    // The event is passed on as a signal of the service instead of a direct call.
                    // activate() connects that signal queued, so the handler runs later from the
                    // event loop with its own copy of the name, and does nothing while the service
                    // is deactivated.
                    if (self)
                        Q_EMIT self->groupCallStarted(QString::fromStdString(event.initiator()));
                }));
        listener.addListener<qv::proto::rtc::GroupCallEndedEvent>(ServerMessage::kGroupCallEndedEvent,
            std::function<void(const qv::proto::rtc::GroupCallEndedEvent&)>(
                [self](const qv::proto::rtc::GroupCallEndedEvent& event) {
                    if (self)
                        Q_EMIT self->groupCallEnded(QString::fromStdString(event.name()));
                }));
    }

    if (auto phonecalls = optional<PhonecallService>(registry))
        connect(phonecalls.data(), &PhonecallService::conferenceClosed, this,
            &NotificationService::onConferenceClosed);
    // The signal's argument goes straight to close() as the notification id. Missed calls and
    // faxes are shown under the entry's name for this reason.
    if (auto journal = optional<JournalService>(registry))
        connect(journal.data(), &JournalService::markHandled, this, &NotificationService::close);
    if (data::Account* acc = account())
        connect(acc, &data::Account::storeStateChanged, this, &NotificationService::onStoreStateChanged);
    // The first call wires what the account has already. The second covers a store that was ready
    // before the connection above was made, whose signal would otherwise be missed. If both
    // activate, the second drops the wiring of the first, so no handler runs twice.
    activate();
    onStoreStateChanged();
}

void NotificationService::onStoreStateChanged()
{
    data::Account* acc = account();
    // The signal comes for other store states as well; they leave the settings and the wiring as
    // they are.
    if (!acc || acc->storeState() != data::Account::StoreReady)
        return;
    // The settings come first, so that the handlers wired next already judge by this account's
    // values.
    loadSettings();
    // The store's start closes what showed and wires the account's models, which it has now.
    activate();
}

void NotificationService::loadSettings()
{
    auto settings = optional<SettingsStore>(getRegistry());
    if (!settings)
        return;
    SettingsStore* s = settings.data();
    // The members are set directly and not through the setters, which would write each value that
    // differs straight back to the store. The second argument is the default, for instance 10 for
    // the duration and index 0 for the call types.
    m_messagesDuration = s->getValue(keys::notificationsMessagesDuration, 10).toInt();
    m_messagesEnabled = s->getValueAsBool(keys::notificationsMessagesEnabled, true);
    m_callNotificationIndex = s->getValue(keys::notificationsCallNotificationType, 0).toInt();
    m_missedCallNotificationIndex = s->getValue(keys::notificationsMissedCallNotificationType, 0).toInt();
    m_pickupNotificationEnabled = s->getValueAsBool(keys::notificationsPickupNotificationEnabled, true);
    m_groupCallNotificationEnabled = s->getValueAsBool(keys::notificationsGroupCallNotificationEnabled, true);
    m_notificationsSuppressedGroup = s->getValueAsBool(keys::notificationsNotificationsSuppressedGroup, true);
    m_notificationsSuppressedScreenshare
        = s->getValueAsBool(keys::notificationsNotificationsSuppressedScreenshare, true);
    m_whatsappNotificationEnabled = s->getValueAsBool(keys::notificationsWhatsappNotificationEnabled, true);
    m_messagetoneEnabled = s->getValueAsBool(keys::notificationsMessagetonesEnabled, true);
    // Sent without comparing old and new values, so whatever displays these settings reads them
    // afresh after each load.
    Q_EMIT configurationChanged();
    Q_EMIT messagetoneEnabledChanged();
    Q_EMIT notificationsSuppressedGroupChanged();
    Q_EMIT notificationsSuppressedScreenshareChanged();
    Q_EMIT whatsappNotificationEnabledChanged();
}

// --- wiring ----------------------------------------------------------------------------------

void NotificationService::activate()
{
    // Closes what is open and drops an earlier activation's wiring.
    deactivate();

    // Without an account the method ends with everything closed and disconnected, which is a valid
    // state until the next activation.
    data::Account* acc = account();
    if (!acc)
        return;
    auto* calls = acc->calls();
    auto journal = optional<JournalService>(getRegistry());
    auto whatsapp = optional<WhatsappService>(getRegistry());
    using Self = NotificationService;
    // A sender the account does not have yet is left out; the next activation (when the store is
    // ready) finds it.
    const auto add = [this](const QMetaObject::Connection& connection) {
        // A connection that could not be made converts to false, so the list holds just the
        // handles deactivate() can use.
        if (connection)
            m_connections.append(connection);
    };
    add(connect(acc, &data::SignedInUser::clearData, this, &Self::closeAll));
    if (calls) {
        // Queued, so the handler runs after the call list has finished its own update, and sees
        // the state at that later moment. The shared pointer in the queued arguments keeps the
        // call alive until then.
        add(connect(calls, &data::call::PhonecallList::newPhonecall, this, &Self::onNewPhonecall,
            Qt::QueuedConnection));
        add(connect(calls, &data::call::PhonecallList::newConferenceCall, this, &Self::onNewConferenceCall,
            Qt::QueuedConnection));
    }
    if (journal)
        add(connect(journal.data(), &JournalService::entryAdded, this, &Self::onJournalEntryAdded,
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
    // Second half of the way from the server: init() emits these two signals from the message
    // handlers, and the queued connection brings them to the rules below.
    add(connect(this, &Self::groupCallStarted, this, &Self::onGroupCallStarted, Qt::QueuedConnection));
    add(connect(this, &Self::groupCallEnded, this, &Self::onGroupCallEnded, Qt::QueuedConnection));
    if (auto folder = optional<PrintFolderService>(getRegistry()))
        add(connect(folder.data(), &PrintFolderService::newPdfFaxJob, this, &Self::onNewPdfFaxJob));
    if (whatsapp)
        add(connect(whatsapp.data(), &WhatsappService::newWhatsappMessages, this, &Self::onWhatsappMessages,
            Qt::QueuedConnection));
}

void NotificationService::deactivate()
{
    // Closing goes first and uses the current presenter. Connections that handlers make to a
    // single call, pickup, user or group are not in the list and end with those objects or by
    // their own disconnect.
    closeAll();
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
}

// --- what is shown ---------------------------------------------------------------------------

void NotificationService::setPresenter(NotificationPresenter* presenter)
{
    // Setting the same presenter again must not lose what is shown. With a different one the old
    // presenter withdraws everything first, and nothing is carried over to the new one. Null is
    // accepted: show() then returns false.
    if (presenter == m_presenter)
        return;
    if (m_presenter)
        m_presenter->withdrawAll();
    m_shown.clear();
    m_conferenceCallIds.clear();
    m_presenter = presenter;
}

// Returns true when a new notification appeared. Callers with a fixed or derived id rely on the
// duplicate check here, so an event that repeats while its notification is up does not open a
// second one.
bool NotificationService::show(NotificationKind kind, const QVariantMap& values)
{
    if (!m_presenter)
        return false;
    const QString id = values.value(idKey).toString();
    if (isShown(id)) {
        qCDebug(lcNotificationService) << "A notification with the id is shown already:" << id;
        return false;
    }
    if (!m_presenter->present(kind, values))
        return false;
    // Recorded after the presenter accepted it, so that m_shown lists no notification that was
    // refused. The values are kept because later events search them and present them again.
    m_shown.append({ kind, id, values });
    return true;
}

// The pointers lead into m_shown itself, so a caller can change an entry in place. They become
// invalid as soon as an entry is added or removed: whoever wants to close what was found must
// collect the ids first, as onNewConferenceCall() does.
QList<NotificationService::Shown*> NotificationService::find(const std::function<bool(const Shown&)>& match)
{
    QList<Shown*> found;
    for (Shown& shown : m_shown) {
        if (match(shown))
            found.append(&shown);
    }
    return found;
}

bool NotificationService::isShown(const QString& id) const
{
    return std::any_of(
        m_shown.cbegin(), m_shown.cend(), [&id](const Shown& shown) { return shown.id == id; });
}

QStringList NotificationService::shownIds() const
{
    QStringList ids;
    for (const Shown& shown : m_shown)
        ids.append(shown.id);
    return ids;
}

// The way back from the presenter for a notification that went on its own: the record goes and the
// presenter is not called again. Without it the id would still count as shown and block a later
// notification with the same id. An unknown id changes nothing.
void NotificationService::dismissed(const QString& id)
{
    m_shown.removeIf([&id](const Shown& shown) { return shown.id == id; });
}

// Also reached with ids that are no longer recorded, for example when a call is destroyed after
// its notification was closed. The presenter is asked all the same, so its withdraw() has to
// accept an id it does not show.
void NotificationService::close(const QString& id)
{
    dismissed(id);
    if (m_presenter)
        m_presenter->withdraw(id);
}

void NotificationService::closeAll()
{
    m_shown.clear();
    // The remembered calls go too, or the end of a conference could announce calls from before the
    // closing again.
    m_conferenceCallIds.clear();
    if (m_presenter)
        m_presenter->withdrawAll();
}

// --- the rules by event ----------------------------------------------------------------------

void NotificationService::playTone()
{
    if (m_messagetoneEnabled)
        Q_EMIT toneRequested();
}

// True while the user is in a group call and has the setting on. Without an account or a call list
// nothing is suppressed.
bool NotificationService::groupCallSuppressed() const
{
    data::Account* acc = account();
    return m_notificationsSuppressedGroup && acc && acc->calls() && acc->calls()->hasGroupCall();
}

// Without a view state the screen counts as not shared, so notifications are shown.
// mainFormActive() below falls to the same side.
bool NotificationService::screenShareSuppressed() const
{
    return m_notificationsSuppressedScreenshare && m_viewState && m_viewState->screenShared();
}

bool NotificationService::notificationsSuppressed() const
{
    return groupCallSuppressed() || screenShareSuppressed();
}

bool NotificationService::mainFormActive() const
{
    return m_viewState && m_viewState->mainFormActive();
}

void NotificationService::onNewChatMessage(QSharedPointer<data::ChatMessage> msg, bool isActive)
{
    // The tone has a switch of its own and comes before the filters, so it also sounds when
    // message notifications are off or the chat is the active one.
    playTone();
    if (!m_messagesEnabled || !msg)
        return;
    if (groupCallSuppressed())
        return;
    if (isActive || screenShareSuppressed())
        return;
    // Asked for once the filters are passed, and whether or not show() then succeeds.
    Q_EMIT attentionRequested();
    show(msg->isGroupMessage() ? NotificationKind::GroupChat : NotificationKind::SingleChat,
        { { QStringLiteral("messageProxy"), QVariant::fromValue(data::ChatMessageQmlProxy(msg)) },
            { idKey, msg->eventId() } });
}

void NotificationService::onNewChatMessages(int messages, int chats)
{
    // The summary calls the user into the client; while its window is in front or on the screen,
    // the unread counts there say the same.
    if (!m_messagesEnabled || (m_viewState && m_viewState->mainWindowShown()))
        return;
    Q_EMIT attentionRequested();
    // The inner text is translated first and put into the outer one, so each number gets its own
    // plural: 5 messages in 2 chats give "You have 5 new message(s) in 2 chat(s)" before
    // translation. The fixed id allows one summary at a time; a further one is refused by show()
    // while the first is up.
    show(NotificationKind::Generic,
        { { QStringLiteral("title"), tr("New chat messages") }, { QStringLiteral("closeTimeout"), 10000 },
            { QStringLiteral("body"),
                //: %1 is the number of chats with its noun, as "3 chats"
                tr("You have %n new message(s) in %1", "", messages).arg(tr("%n chat(s)", "", chats)) },
            { QStringLiteral("buttonIcon"), QStringLiteral("chat_bubble_outline") },
            { idKey, QLatin1String(unreadMessagesId) } });
}

// Handles new calls and also the calls left over when a conference ends, so it must cope with a
// call that was announced before.
void NotificationService::onNewPhonecall(PhonecallPtr phonecall)
{
    if (callNotificationType() == CallNotificationType::Off || !phonecall)
        return;
    if (phonecall->state() == data::call::Phonecall::Busy
        && callNotificationType() == CallNotificationType::DuringRingingOnly)
        return;
    // A call that is not ringing shows in the main window; while the user is there, a notification
    // of its own would only cover it.
    if (phonecall->state() != data::call::Phonecall::Ringing && mainFormActive())
        return;
    // The search goes by the call's own id, because each notification gets a fresh random one and
    // the check in show() could not detect the repeat.
    const qint64 callId = phonecall->id();
    if (!find([callId](const Shown& shown) {
            const PhonecallPtr call = phonecallOf(shown.values);
            return call && call->id() == callId;
        }).isEmpty())
        return;
    // A new id for each announcement keeps the handlers of an earlier one apart: they still hold
    // the old id and cannot close or change the new notification.
    const QString id = QUuid::createUuid().toString(QUuid::WithBraces);
    connect(phonecall.data(), &QObject::destroyed, this, [this, id] { close(id); });
    // The handler is stored in a connection of the call itself. A strong pointer there would keep
    // the call alive through its own connection, and destroyed would not come to close the
    // notification.
    QWeakPointer<data::call::Phonecall> weak = phonecall;
    // The flag is kept inside the handler and remembers whether the call rang when it was
    // announced. From ringing to active it is true once, so the notification is presented again;
    // at the next change it is false and nothing happens. A call announced while not ringing
    // starts with false.
    connect(phonecall.data(), &data::call::Phonecall::stateChanged, this,
        [this, weak, id, ringing = phonecall->state() == data::call::Phonecall::Ringing]() mutable {
            const PhonecallPtr call = weak.toStrongRef();
            if (!call || call->state() == data::call::Phonecall::Ringing)
                return;
            if (callNotificationType() == CallNotificationType::DuringRingingOnly) {
                close(id);
                return;
            }
            // The notification was made for a ringing call: answered, it is an active call, which
            // is not accepted any more.
            if (!std::exchange(ringing, false) || !m_presenter)
                return;
            // The values are the same map as before. What changed is the state of the call behind
            // the proxy, from which the view is built anew. If the notification is gone by now,
            // the search is empty and the presenter is left alone.
            for (Shown* shown : find([&id](const Shown& s) { return s.id == id; }))
                m_presenter->represent(id, shown->values);
        });
    NotificationKind kind = NotificationKind::Call;
    if (phonecall->isDoorbellCall()) {
        // The signal goes out whether or not a notification can be shown, but needs a participant
        // for its name.
        if (auto participant = phonecall->participant())
            Q_EMIT doorbellRinging(participant->name());
        kind = NotificationKind::Doorbell;
    }
    show(kind,
        { { phonecallKey, QVariant::fromValue(data::call::PhonecallQmlProxy(phonecall)) }, { idKey, id } });
}

void NotificationService::onNewConferenceCall()
{
    // Read before anything is closed or cleared, since both the list of remembered calls and the
    // last step depend on whether the conference was shown at the start.
    const bool conferenceShown
        = !find([](const Shown& shown) { return shown.kind == NotificationKind::ConferenceCall; }).isEmpty();
    // The call list announces a conference again whenever its calls change: the calls of the one
    // shown are kept for their announcement when it ends.
    if (!conferenceShown)
        m_conferenceCallIds.clear();
    // The conference view belongs to the mode that shows calls at all times; in the other modes
    // the calls' own notifications stay as they are.
    if (callNotificationType() != CallNotificationType::Always)
        return;
    // The notifications of the calls that joined leave for the conference's.
    QStringList joined;
    for (Shown* shown : find([](const Shown& s) {
             const PhonecallPtr call = phonecallOf(s.values);
             return call && call->inConference();
         })) {
        // The predicate has already proved the call non-null. Remembering the id lets
        // onConferenceClosed() announce the call again: with calls 4 and 7 joined the list is 4,
        // 7, and if 7 has ended by then, 4 alone is announced.
        const qint64 callId = phonecallOf(shown->values)->id();
        if (!m_conferenceCallIds.contains(callId))
            m_conferenceCallIds.append(callId);
        joined.append(shown->id);
    }
    // Closed in a loop of its own, because close() removes entries from m_shown and would
    // invalidate the pointers the loop above walks over.
    for (const QString& id : std::as_const(joined))
        close(id);
    if (conferenceShown)
        return;
    show(NotificationKind::ConferenceCall, { { idKey, QStringLiteral("conferenceCall") } });
}

void NotificationService::onConferenceClosed()
{
    data::Account* acc = account();
    if (!acc || !acc->calls())
        return;
    // Calls the list still finds go through the normal rules for a new call and stay remembered;
    // the others are erased. erase() returns the next position, so the iterator is advanced in the
    // other branch alone.
    for (auto it = m_conferenceCallIds.begin(); it != m_conferenceCallIds.end();) {
        if (PhonecallPtr call = acc->calls()->findPhonecall(*it)) {
            onNewPhonecall(call);
            ++it;
        } else {
            it = m_conferenceCallIds.erase(it);
        }
    }
}

void NotificationService::onJournalEntryAdded(data::JournalEntryPtr entry, bool newEntry)
{
    if (!entry)
        return;
    using Type = data::JournalEntry::JournalType;
    const bool outbound = entry->type() == Type::Outbound || entry->type() == Type::OutboundFailed
        || entry->type() == Type::OutboundRedirected;
    // Tested before the notification switches, so the user learns why an outgoing call failed even
    // with missed call notifications off or suppressed. Other outbound entries go on and are
    // stopped by the type checks further down, unless they carry a voicemail.
    if (newEntry && outbound
        && entry->resultDetailsValue() == data::JournalEntry::ResultDetails::NoAnswerDisabledDevices) {
        if (auto toasts = optional<ToastService>(getRegistry()))
            Q_EMIT toasts->warning(lcNotificationService(),
                tr("Could not call %1 because all devices of this user are disabled")
                    .arg(entry->displayName()),
                QStringLiteral("disabledDevices"), 10000);
        return;
    }
    const MissedCallNotificationType type = missedCallNotificationType();
    if (type == MissedCallNotificationType::Off)
        return;
    if (groupCallSuppressed() || screenShareSuppressed())
        return;
    // Team entries are dropped when the user wants direct calls only, and direct entries when the
    // user wants team calls only. In both branches an entry that is not new ends here, so old
    // entries added to the journal raise nothing.
    if (entry->isTeamJournalEntry()) {
        if (type == MissedCallNotificationType::DirectCallsOnly || !newEntry)
            return;
    } else if (type == MissedCallNotificationType::TeamCallsOnly || !newEntry) {
        return;
    }
    if (entry->isFax()) {
        // A received fax is no missed call, and the user wants to be told of it all the same: the
        // same switch and filters as a missed call, a view of its own, never folded. A fax call
        // that was not received announces nothing.
        if (entry->inbound() && entry->type() == Type::Inbound)
            show(NotificationKind::FaxReceived,
                { { journalEntryKey, QVariant::fromValue(data::JournalEntryQmlProxy(entry)) },
                    { idKey, entry->name() } });
        return;
    }
    // An entry with a voicemail passes whatever its type, because the message left is worth
    // telling even if the call does not count as failed.
    if (entry->type() != Type::InboundFailed && !entry->voicemailEntry())
        return;

    // A later missed call of the same caller counts up in the first one's notification.
    bool folded = false;
    for (Shown* shown : find([&entry](const Shown& s) {
             return s.kind == NotificationKind::MissedCall && sameCaller(journalEntryOf(s.values), entry);
         })) {
        QVariantMap values = shown->values;
        // The first notification has no count and is taken as 1, so the second missed call makes
        // it 2 and the third 3. The notification keeps the id it was opened with, while its entry
        // becomes the newest one.
        values.insert(QStringLiteral("count"), values.value(QStringLiteral("count"), 1).toInt() + 1);
        values.insert(journalEntryKey, QVariant::fromValue(data::JournalEntryQmlProxy(entry)));
        // The new values are kept after the presenter has taken them. If it cannot change the
        // notification, the old count stays and the entry gets a notification of its own below.
        if (m_presenter && m_presenter->represent(shown->id, values)) {
            shown->values = values;
            folded = true;
        }
    }
    if (folded)
        return;
    show(NotificationKind::MissedCall,
        { { journalEntryKey, QVariant::fromValue(data::JournalEntryQmlProxy(entry)) },
            { idKey, entry->name() } });
}

void NotificationService::onNewPickupEntry(QSharedPointer<data::pickup::PickupEntry> entry)
{
    if (!m_pickupNotificationEnabled || !entry)
        return;
    if (groupCallSuppressed() || screenShareSuppressed())
        return;
    const QString id = entry->eventId();
    // When the pickup entry is destroyed there is nothing left to pick up, so its notification
    // closes. The handler captures the id, since the entry itself can no longer be asked at that
    // moment.
    connect(entry.data(), &QObject::destroyed, this, [this, id] { close(id); });
    show(NotificationKind::Pickup,
        { { QStringLiteral("pickupEntryProxy"),
              QVariant::fromValue(data::pickup::PickupEntryQmlProxy(entry)) },
            { idKey, id } });
}

void NotificationService::onCallbackRequested(QSharedPointer<data::RosterUser> user)
{
    if (!user)
        return;
    const QString name = user->name();
    if (auto contacts = optional<ContactService>(getRegistry()))
        contacts->addSub({ ContactService::CallbackWatch, name });
    // Drops the watch of an earlier request for the same user, so that asking twice does not run
    // the handler twice.
    disconnect(user.data(), &data::RosterUser::phoneStateChanged, this, nullptr);
    // Captures the name and not the user: the connection belongs to the user and would keep it
    // alive with a shared pointer. The handler looks the user up again by name.
    connect(user.data(), &data::RosterUser::phoneStateChanged, this,
        [this, name] { onCallbackPhoneStateChanged(name); });
    if (auto toasts = optional<ToastService>(getRegistry()))
        Q_EMIT toasts->info(
            lcNotificationService(), tr("Callback scheduled"), QStringLiteral("doCallback"), 5000);
}

void NotificationService::onCallbackPhoneStateChanged(const QString& name)
{
    auto user = account()->roster()->findItem(name).dynamicCast<data::RosterUser>();
    if (!user)
        return;
    // Any other phone state, or none, leaves the watch in place, so the callback waits through
    // several changes until the colleague is available.
    const auto state = user->phoneState();
    if (!state || state->type() != data::PhoneState::Available)
        return;
    // Only this colleague's watch ends: a callback pending for another one still fires.
    if (auto contacts = optional<ContactService>(getRegistry()))
        contacts->removeSub({ ContactService::CallbackWatch, name });
    // The callback fires once. Without this each later return to the available state would
    // announce it again.
    disconnect(user.data(), &data::RosterUser::phoneStateChanged, this, nullptr);
    show(NotificationKind::Callback,
        { { QStringLiteral("entryProxy"), QVariant::fromValue(data::ContactQmlProxy(user)) },
            { idKey, QStringLiteral("%1/callback").arg(name) } });
}

void NotificationService::onDialRequested(QSharedPointer<data::RosterItem> item)
{
    // Dialling the group is the user's answer to the notification, so it closes. Other roster
    // items have no group call id and are left out.
    if (item && item->isGroup())
        close(groupCallId(item->name()));
}

void NotificationService::onGroupCallStarted(const QString& initiator)
{
    if (!m_groupCallNotificationEnabled)
        return;
    // The initiator's string names both the person and the group; the two helpers take out one
    // part each. A group call the user started is not announced to the same user.
    const QString initiatorName = data::NameUtils::contactNameToName(initiator);
    if (initiatorName == account()->name())
        return;
    data::roster::RosterList* roster = account()->roster();
    if (!roster)
        return;
    auto group
        = roster->findItem(data::NameUtils::participantToGroupName(initiator)).dynamicCast<data::Group>();
    if (!group || group->muted())
        return;
    const QString id = groupCallId(group->name());
    // Weak, because the handler lives in a connection of the group and would otherwise keep the
    // group alive.
    QWeakPointer<data::Group> weak = group;
    connect(group.data(), &data::RosterItem::isHiddenChanged, this, [this, weak, id] {
        if (auto g = weak.toStrongRef(); g && g->isHidden())
            close(id);
    });
    if (data::DevicePtr device = account()->devices()->selectedDevice()) {
        const QString contactId = group->id();
        connect(device.data(), &data::Device::doDial, group.data(),
            [this, id, contactId, roster](QString number) {
                // The dialled number is resolved to a roster item and compared by id, so the
                // notification closes when this group is dialled on the selected device and stays
                // when any other number is.
                auto item = roster->findItemByExtension(number);
                if (item && item->id() == contactId)
                    close(id);
            });
    }
    playTone();
    // An initiator who is not in the roster still gives a readable notification, with "Someone" as
    // the name.
    const QString participant = roster->findItemOrDefault(initiatorName, tr("Someone"))->fullName();
    show(NotificationKind::GroupCall,
        { { idKey, id }, { QStringLiteral("participant"), participant },
            { QStringLiteral("entryProxy"), QVariant::fromValue(data::ContactQmlProxy(group)) } });
}

void NotificationService::onGroupCallEnded(const QString& groupName)
{
    close(groupCallId(groupName));
}

void NotificationService::onWhatsappMessages(QList<QSharedPointer<data::WhatsappEntry>> entries)
{
    for (const auto& entry : std::as_const(entries))
        onWhatsappMessage(entry);
}

void NotificationService::onWhatsappMessage(QSharedPointer<data::WhatsappEntry> entry)
{
    if (!entry)
        return;
    // A conversation the user is following on the screen needs no notification, tone or call for
    // attention.
    if (m_viewState && m_viewState->whatsappConversationFollowed(entry->number()))
        return;
    if (entry->displayName().isEmpty() || !m_whatsappNotificationEnabled)
        return;
    if (groupCallSuppressed() || screenShareSuppressed())
        return;
    // Messages the user sent come in as entries as well and are not announced. The tone below
    // comes after all filters, unlike the one for chat messages.
    if (data::NameUtils::contactNameToName(entry->source()) == account()->name())
        return;
    Q_EMIT attentionRequested();
    playTone();
    show(NotificationKind::Whatsapp,
        { { QStringLiteral("whatsappEntryProxy"), QVariant::fromValue(data::WhatsappEntryQmlProxy(entry)) },
            { idKey, entry->name() } });
}

void NotificationService::onNewPdfFaxJob(fax::PDFFaxJobPtr job)
{
    // With the main window active the job is not announced. The job's id as notification id keeps
    // a job that is reported twice to one notification.
    if (!job || mainFormActive())
        return;
    show(NotificationKind::PdfJob,
        { { QStringLiteral("pdfFaxJob"), QVariant::fromValue<QObject*>(job.data()) },
            { idKey, job->jobId() } });
}

// --- settings --------------------------------------------------------------------------------

namespace {

// Common part of all setters. An equal value is neither written nor signalled, so a view that
// writes back the value it was just told of starts no loop. The member is set before the write and
// the signal, so whoever reacts reads the new value.
template<typename T, typename Write>
bool change(T& member, const T& value, Write write)
{
    if (member == value)
        return false;
    member = value;
    write();
    return true;
}

} // namespace

// Without a settings store the new value still holds for the running service, but is not kept. The
// type of the value selects between this overload and the one for numbers.
void NotificationService::store(QLatin1String key, bool value)
{
    if (auto settings = optional<SettingsStore>(getRegistry()))
        settings->setBool(key, value);
}

void NotificationService::store(QLatin1String key, int value)
{
    if (auto settings = optional<SettingsStore>(getRegistry()))
        settings->setInt(key, value);
}

// Builds one setter per switch. The signal differs because some switches have their own change
// signal and the rest share configurationChanged.
#define QV_BOOL_SETTER(Setter, member, key, signal)                                                          \
    void NotificationService::Setter(bool value)                                                             \
    {                                                                                                        \
        if (change(member, value, [&] { store(key, value); }))                                               \
            Q_EMIT signal();                                                                                 \
    }

// Each key must be the one loadSettings() reads into the same member; with a different key the
// change would be lost at the next load.
QV_BOOL_SETTER(
    setMessagesEnabled, m_messagesEnabled, keys::notificationsMessagesEnabled, configurationChanged)
QV_BOOL_SETTER(setPickupNotificationEnabled, m_pickupNotificationEnabled,
    keys::notificationsPickupNotificationEnabled, configurationChanged)
QV_BOOL_SETTER(setMessagetoneEnabled, m_messagetoneEnabled, keys::notificationsMessagetonesEnabled,
    messagetoneEnabledChanged)
QV_BOOL_SETTER(setGroupCallNotificationEnabled, m_groupCallNotificationEnabled,
    keys::notificationsGroupCallNotificationEnabled, configurationChanged)
QV_BOOL_SETTER(setNotificationsSuppressedGroup, m_notificationsSuppressedGroup,
    keys::notificationsNotificationsSuppressedGroup, notificationsSuppressedGroupChanged)
QV_BOOL_SETTER(setNotificationsSuppressedScreenshare, m_notificationsSuppressedScreenshare,
    keys::notificationsNotificationsSuppressedScreenshare, notificationsSuppressedScreenshareChanged)
QV_BOOL_SETTER(setWhatsappNotificationEnabled, m_whatsappNotificationEnabled,
    keys::notificationsWhatsappNotificationEnabled, whatsappNotificationEnabledChanged)

#undef QV_BOOL_SETTER

void NotificationService::setCallNotificationIndex(int value)
{
    // The index is what callNotificationType() is based on, so a change applies from the next
    // event on, and also to calls already shown when their state changes.
    if (change(
            m_callNotificationIndex, value, [&] { store(keys::notificationsCallNotificationType, value); }))
        Q_EMIT configurationChanged();
}

void NotificationService::setMissedCallNotificationIndex(int value)
{
    if (change(m_missedCallNotificationIndex, value,
            [&] { store(keys::notificationsMissedCallNotificationType, value); }))
        Q_EMIT configurationChanged();
}

void NotificationService::setMessagesDuration(int value)
{
    if (change(m_messagesDuration, value, [&] { store(keys::notificationsMessagesDuration, value); }))
        Q_EMIT configurationChanged();
}

} // namespace service
