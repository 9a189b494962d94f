/*
 * Turns a notification's kind and value map into the texts, buttons and expiry of a desktop
 * notification and keeps a record of each one shown under the id the service returned. Showing and
 * updating build their content through the same function, so a kind reads alike when it is
 * replaced. The record leads back from an invoked action to the handler, and from a closing on the
 * desktop to the dismissed signal. A finished call or a pickup that has gone takes its
 * notification down through a connection made when it was shown.
 */
#include "ui/notification/NativeNotifier.h"

#include "data/call/Phonecall.h"
#include "data/chat/ChatMessage.h"
#include "data/journal/JournalEntry.h"
#include "data/pickup/PickupEntry.h"
#include "data/roster/Contact.h"
#include "data/whatsapp/WhatsappEntry.h"
#include "platform/Notifications.h"
#include "service/fax/PDFFaxJob.h"
#include "util/text/ClockTime.h"

#include <QCoreApplication>

#include <algorithm>

namespace ui {

namespace {

// The texts are the notification controller's, translated in its context.
QString text(const char* source, int n = -1)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks below; a text marked under
    // another context would not be found and would come back untranslated. n = -1 means that no
    // plural form is chosen.
    return QCoreApplication::translate("ui::NotificationController", source, nullptr, n);
}

// Who called or sent: the name and the number, or the number alone.
QString callerText(const data::JournalEntry* entry)
{
    // A name "Reception" with number 200 gives "Reception (200)", an empty name gives "200". Both
    // values go into one arg() call, so a "%2" inside a name is not taken for a placeholder.
    return entry->displayName().isEmpty()
        ? entry->number()
        : QStringLiteral("%1 (%2)").arg(entry->displayName(), entry->number());
}

// A missing key or a value of another type yields a default-constructed proxy, so callers test the
// returned pointer before they use it.
template<typename Proxy>
auto itemOf(const QVariantMap& values, const char* key)
{
    return values.value(QLatin1String(key)).value<Proxy>().item();
}

} // namespace

// The service must exist here, as it is connected at once; later it is held through a QPointer, so
// the methods test it and do without it once it is destroyed. The handler must be callable, since
// onActionInvoked() calls it untested.
NativeNotifier::NativeNotifier(platform::Notifications* service, ActionHandler handler, QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_handler(std::move(handler))
{
    connect(service, &platform::Notifications::actionInvoked, this, &NativeNotifier::onActionInvoked);
    connect(service, &platform::Notifications::closed, this, &NativeNotifier::onClosed);
}

NativeNotifier::~NativeNotifier() = default;

// Pass a fresh Content: actions are appended, and a field that a kind does not set, such as the
// conference's body, keeps its default. Each failing return comes before the first write, so false
// leaves the content untouched.
bool NativeNotifier::contentFor(
    NotificationKind kind, const QVariantMap& values, int messageTimeoutMs, Content* c)
{
    if (kind == NotificationKind::Call || kind == NotificationKind::Doorbell) {
        auto* call = itemOf<data::call::PhonecallQmlProxy>(values, "phonecallProxy");
        if (!call)
            return false;
        // An outbound call counts as outgoing in any state, also while it rings at the other end.
        // An inbound one is "Incoming" while it rings and "Active" afterwards.
        const bool ringingInbound = call->state() == data::call::Phonecall::Ringing && !call->outbound();
        c->summary = ringingInbound ? text(QT_TRANSLATE_NOOP("ui::NotificationController", "Incoming call"))
            : call->outbound()      ? text(QT_TRANSLATE_NOOP("ui::NotificationController", "Outgoing call"))
                                    : text(QT_TRANSLATE_NOOP("ui::NotificationController", "Active call"));
        c->body = call->callDisplayName();
        // The number is left out when it is empty or already is the display name, so a caller
        // known only as 200 reads "200" and not "200 (200)".
        if (call->participantNumber() != c->body && !call->participantNumber().isEmpty())
            c->body += QStringLiteral(" (%1)").arg(call->participantNumber());
        // Action keys are compared literally by NotificationController::onNativeAction(), so a key
        // changed here must change there too. Accepting is offered only while an inbound call
        // rings.
        if (ringingInbound)
            c->actions.append({ QStringLiteral("accept"),
                text(QT_TRANSLATE_NOOP("ui::NotificationController", "Accept")) });
        c->actions.append(
            { QStringLiteral("hangup"), text(QT_TRANSLATE_NOOP("ui::NotificationController", "Hangup")) });
        // No timeout: the call's end takes the notification down, through the connection made in
        // show().
        c->expireMs = 0;
        return true;
    }
    if (kind == NotificationKind::MissedCall) {
        auto* entry = itemOf<data::JournalEntryQmlProxy>(values, "journalEntryProxy");
        if (!entry)
            return false;
        // The time is moved to the user's zone before its clock part is taken; the day is dropped
        // and does not show.
        const QString time = util::clockTime(entry->time().toLocalTime().time());
        // A missing count reads as 1 and takes the texts without a number. A merged entry with
        // count 3 reads "Missed call (3) (time)", the count before the time.
        const int count = values.value(QStringLiteral("count"), 1).toInt();
        // As the window's title says it.
        if (count > 1) {
            const QString n = QString::number(count);
            c->summary = entry->voicemailEntry()
                ? text(QT_TRANSLATE_NOOP("ui::NotificationController", "Voicemail (%1) (%2)")).arg(n, time)
                : entry->isTeamJournalEntry()
                ? text(QT_TRANSLATE_NOOP("ui::NotificationController", "Missed team call (%1) (%2)"))
                      .arg(n, time)
                : text(QT_TRANSLATE_NOOP("ui::NotificationController", "Missed call (%1) (%2)")).arg(n, time);
        } else {
            // Voicemail is tested before the team, here and above, so a team entry with a
            // voicemail is titled as voicemail.
            c->summary = entry->voicemailEntry()
                ? text(QT_TRANSLATE_NOOP("ui::NotificationController", "Voicemail (%1)")).arg(time)
                : entry->isTeamJournalEntry()
                ? text(QT_TRANSLATE_NOOP("ui::NotificationController", "Missed team call (%1)")).arg(time)
                : text(QT_TRANSLATE_NOOP("ui::NotificationController", "Missed call (%1)")).arg(time);
        }
        c->body = callerText(entry);
        c->actions.append({ QStringLiteral("callback"),
            text(QT_TRANSLATE_NOOP("ui::NotificationController", "Call back")) });
        c->expireMs = 0;
        return true;
    }
    if (kind == NotificationKind::FaxReceived) {
        auto* entry = itemOf<data::JournalEntryQmlProxy>(values, "journalEntryProxy");
        if (!entry)
            return false;
        c->summary = text(QT_TRANSLATE_NOOP("ui::NotificationController", "Fax received (%1)"))
                         .arg(util::clockTime(entry->time().toLocalTime().time()));
        c->body = callerText(entry);
        c->actions.append(
            { QStringLiteral("open"), text(QT_TRANSLATE_NOOP("ui::NotificationController", "Open fax")) });
        c->expireMs = 0;
        return true;
    }
    if (kind == NotificationKind::SingleChat || kind == NotificationKind::GroupChat) {
        auto* message = itemOf<data::ChatMessageQmlProxy>(values, "messageProxy");
        if (!message)
            return false;
        c->summary = message->title().isEmpty()
            ? text(QT_TRANSLATE_NOOP("ui::NotificationController", "New message"))
            : message->title();
        // A file message shows its file's name in place of the message body.
        c->body = message->isFileAsset() ? message->fileName() : message->body();
        c->actions.append({ QStringLiteral("default"),
            text(QT_TRANSLATE_NOOP("ui::NotificationController", "Open chat")) });
        c->expireMs = messageTimeoutMs;
        return true;
    }
    if (kind == NotificationKind::Generic) {
        c->summary = values.value(QStringLiteral("title")).toString();
        c->body = values.value(QStringLiteral("body")).toString();
        c->actions.append(
            { QStringLiteral("default"), text(QT_TRANSLATE_NOOP("ui::NotificationController", "Show")) });
        // Without a closeTimeout value this is -1, which leaves the expiry to the desktop.
        c->expireMs = values.value(QStringLiteral("closeTimeout"), -1).toInt();
        return true;
    }
    if (kind == NotificationKind::Pickup) {
        auto* entry = itemOf<data::pickup::PickupEntryQmlProxy>(values, "pickupEntryProxy");
        if (!entry)
            return false;
        c->summary = text(QT_TRANSLATE_NOOP("ui::NotificationController", "Pick up call"));
        // The body stays empty when the source is not known; the pickup is still offered.
        if (auto* source = entry->sourceQmlProxy().item())
            c->body = source->fullName();
        c->actions.append(
            { QStringLiteral("pickup"), text(QT_TRANSLATE_NOOP("ui::NotificationController", "Pickup")) });
        c->expireMs = 0;
        return true;
    }
    if (kind == NotificationKind::Callback) {
        auto* user = itemOf<data::ContactQmlProxy>(values, "entryProxy");
        if (!user)
            return false;
        c->summary = text(QT_TRANSLATE_NOOP("ui::NotificationController", "Callback"));
        c->body = text(QT_TRANSLATE_NOOP("ui::NotificationController", "%1 is now available"))
                      .arg(user->fullName());
        c->actions.append(
            { QStringLiteral("call"), text(QT_TRANSLATE_NOOP("ui::NotificationController", "Start call")) });
        c->expireMs = 0;
        return true;
    }
    if (kind == NotificationKind::GroupCall) {
        // Unlike the other kinds that carry an item, a missing group does not fail here: a general
        // text without names is shown instead.
        auto* group = itemOf<data::ContactQmlProxy>(values, "entryProxy");
        c->summary = text(QT_TRANSLATE_NOOP("ui::NotificationController", "Group call"));
        c->body = group
            ? text(QT_TRANSLATE_NOOP("ui::NotificationController", "%1 started a group call in %2"))
                  .arg(values.value(QStringLiteral("participant")).toString(), group->fullName())
            : text(QT_TRANSLATE_NOOP("ui::NotificationController", "New group call started"));
        c->actions.append({ QStringLiteral("join"),
            text(QT_TRANSLATE_NOOP("ui::NotificationController", "Join group call")) });
        c->expireMs = 0;
        return true;
    }
    if (kind == NotificationKind::Whatsapp) {
        auto* entry = itemOf<data::WhatsappEntryQmlProxy>(values, "whatsappEntryProxy");
        if (!entry)
            return false;
        c->summary = text(QT_TRANSLATE_NOOP("ui::NotificationController", "%1 sent a WhatsApp message"))
                         .arg(entry->displayName());
        c->body = entry->hasFile() ? entry->fileDisplayName() : entry->msg();
        c->actions.append({ QStringLiteral("default"),
            text(QT_TRANSLATE_NOOP("ui::NotificationController", "Open WhatsApp chat")) });
        c->expireMs = messageTimeoutMs;
        return true;
    }
    if (kind == NotificationKind::PdfJob) {
        // The job travels as a plain QObject pointer, not in a proxy; the cast gives null for a
        // missing value and for an object of another class.
        auto* job = qobject_cast<service::fax::PDFFaxJob*>(
            values.value(QStringLiteral("pdfFaxJob")).value<QObject*>());
        if (!job)
            return false;
        c->summary = text(QT_TRANSLATE_NOOP("ui::NotificationController", "New PDF fax job"));
        c->body = job->jobTitle();
        c->actions.append(
            { QStringLiteral("default"), text(QT_TRANSLATE_NOOP("ui::NotificationController", "Show")) });
        c->expireMs = 0;
        return true;
    }
    // Needs nothing from the values, so this kind cannot fail, and its body stays empty.
    if (kind == NotificationKind::ConferenceCall) {
        c->summary = text(QT_TRANSLATE_NOOP("ui::NotificationController", "Conference"));
        c->actions.append({ QStringLiteral("hangup"),
            text(QT_TRANSLATE_NOOP("ui::NotificationController", "Hangup the conference")) });
        c->expireMs = 0;
        return true;
    }
    // A kind without a branch above has no desktop form; show() then returns false and nothing
    // appears.
    return false;
}

// Repacks the key and label pairs as the platform's own type, in the same order.
QList<platform::Notifications::Action> NativeNotifier::actionsOf(const Content& content)
{
    QList<platform::Notifications::Action> actions;
    for (const auto& [key, label] : std::as_const(content.actions))
        actions.append({ key, label });
    return actions;
}

bool NativeNotifier::show(NotificationKind kind, const QVariantMap& values, int messageTimeoutMs)
{
    Content content;
    if (!m_service || !contentFor(kind, values, messageTimeoutMs, &content))
        return false;
    const quint32 id = m_service->notify(content.summary, content.body, actionsOf(content), content.expireMs);
    // Id 0 means that the service showed nothing; it is not recorded, so no later action or
    // closing can refer to it.
    if (id == 0)
        return false;
    m_shown.insert(id, { kind, values.value(QStringLiteral("notificationId")).toString(), values });
    // What the view would close itself for. The values hold the call or the pickup until then.
    const auto closeThis = [this, id] {
        // The call may finish after the user has closed the notification. Then the record is gone
        // and nothing is closed or reported a second time.
        const auto it = m_shown.constFind(id);
        if (it == m_shown.constEnd())
            return;
        // Copied first, since closeOne() removes the record that the iterator points at.
        const QString notificationId = it->notificationId;
        closeOne(id);
        Q_EMIT dismissed(notificationId);
    };
    // What to wait for is decided by the values present, not by the kind, so a doorbell's call is
    // followed in the same way as any other.
    if (auto* call = itemOf<data::call::PhonecallQmlProxy>(values, "phonecallProxy"))
        connect(call, &data::call::Phonecall::finished, this, closeThis);
    if (auto* pickup = itemOf<data::pickup::PickupEntryQmlProxy>(values, "pickupEntryProxy"))
        connect(pickup, &data::pickup::PickupEntry::gone, this, closeThis);
    return true;
}

QList<quint32> NativeNotifier::find(const Match& match) const
{
    QList<quint32> found;
    for (auto it = m_shown.cbegin(); it != m_shown.cend(); ++it) {
        if (match(it.value()))
            found.append(it.key());
    }
    // The hash has no fixed order; sorting makes the result the same for the same ids. The list is
    // a copy, so a caller may update or close while going through it.
    std::sort(found.begin(), found.end());
    return found;
}

bool NativeNotifier::update(quint32 id, const QVariantMap& values, int messageTimeoutMs)
{
    const auto it = m_shown.find(id);
    if (it == m_shown.end() || !m_service)
        return false;
    Content content;
    // The kind is the recorded one and cannot change. When the content or the replacement fails,
    // the old values stay, so an action still works on what the desktop displays.
    if (!contentFor(it->kind, values, messageTimeoutMs, &content)
        || !m_service->replace(id, content.summary, content.body, actionsOf(content), content.expireMs))
        return false;
    it->values = values;
    return true;
}

void NativeNotifier::closeOne(quint32 id)
{
    // The record goes before the service is told. A closed signal that comes back finds no record
    // in onClosed(), so a closing asked for by the program does not raise dismissed.
    if (m_shown.remove(id) && m_service)
        m_service->close(id);
}

bool NativeNotifier::isShown(const QString& notificationId) const
{
    // Notifications without an id are not duplicates of each other, so an empty id is not found
    // here.
    return std::any_of(m_shown.cbegin(), m_shown.cend(), [&](const Shown& shown) {
        return !shown.notificationId.isEmpty() && shown.notificationId == notificationId;
    });
}

void NativeNotifier::close(const QString& notificationId)
{
    // Goes through all records, since several may carry the id; erase() returns the next position,
    // so none is skipped.
    for (auto it = m_shown.begin(); it != m_shown.end();) {
        if (it->notificationId == notificationId) {
            if (m_service)
                m_service->close(it.key());
            it = m_shown.erase(it);
        } else {
            ++it;
        }
    }
}

void NativeNotifier::closeAll()
{
    // The ids are copied and the records cleared before the first close, so that the closed
    // signals that follow find nothing to report.
    const QList<quint32> ids = m_shown.keys();
    m_shown.clear();
    if (m_service) {
        for (quint32 id : ids)
            m_service->close(id);
    }
}

void NativeNotifier::onActionInvoked(quint32 id, const QString& key)
{
    const auto it = m_shown.constFind(id);
    if (it == m_shown.constEnd())
        return;
    // A copy, since the handler may close this very notification: showing the unread messages
    // does, which removes the record while the values are still in use.
    const Shown shown = it.value();
    m_handler(shown.kind, key, shown.values);
}

void NativeNotifier::onClosed(quint32 id)
{
    const auto it = m_shown.constFind(id);
    if (it == m_shown.constEnd())
        return;
    // The id is copied before the record goes, and the signal comes last, so its receivers already
    // find the notification gone from isShown() and count().
    const QString notificationId = it->notificationId;
    m_shown.erase(it);
    Q_EMIT dismissed(notificationId);
}

bool NativeNotifier::present(NotificationKind kind, const QVariantMap& values)
{
    return show(kind, values, m_messageTimeoutMs);
}

bool NativeNotifier::represent(const QString& id, const QVariantMap& values)
{
    bool changed = false;
    // The ids are collected before the first update. update() stands left of the || so that it
    // runs for each id, also after one has succeeded.
    for (const quint32 nativeId : find([&id](const Shown& shown) { return shown.notificationId == id; }))
        changed = update(nativeId, values, m_messageTimeoutMs) || changed;
    return changed;
}

} // namespace ui
