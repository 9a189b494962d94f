#include "service/journal/NoteService.h"

#include "data/account/Account.h"
#include "data/journal/JournalAnnotation.h"
#include "data/roster/Contact.h"
#include "data/roster/NameUtils.h"
#include "data/roster/RosterList.h"
#include "service/journal/JournalService.h"
#include "service/session/EventService.h"
#include "service/store/JournalStore.h"
#include "service/store/NoteStore.h"
#include "service/store/WhatsappStore.h"
#include "service/store/registry/Registry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QStringList>

namespace service {

namespace {

QString str(const std::string& text)
{
    return QString::fromStdString(text);
}

QDateTime updateTime(const qv::proto::event::Event& event)
{
    return QDateTime::fromMSecsSinceEpoch(
        event.update_time().seconds() * 1000 + event.update_time().nanos() / 1000000, Qt::UTC);
}

// The symbols a user can give a note travel with the same numbers; anything else is no symbol.
data::JournalAnnotation::NoteSymbol symbolOf(int wire)
{
    return wire >= 1 && wire <= 5 ? data::JournalAnnotation::NoteSymbol(wire) : data::JournalAnnotation::None;
}

QString symbolName(int wire)
{
    switch (wire) {
    case 1:
        return QCoreApplication::translate("service::NoteService", "Note");
    case 2:
        return QCoreApplication::translate("service::NoteService", "Exclamation mark");
    case 3:
        return QCoreApplication::translate("service::NoteService", "Clock");
    case 4:
        return QCoreApplication::translate("service::NoteService", "Question mark");
    case 5:
        return QCoreApplication::translate("service::NoteService", "Check mark");
    default:
        return QCoreApplication::translate("service::NoteService", "Unknown");
    }
}

// Lists per key in arrival order, with the keys in the order they first came.
struct Batch
{
    QStringList keys;
    QHash<QString, QList<data::JournalAnnotationPtr>> items;

    void add(const QString& key, const data::JournalAnnotationPtr& item)
    {
        if (!items.contains(key))
            keys << key;
        items[key] << item;
    }
};

} // namespace

NoteService::NoteService() = default;

NoteService::~NoteService() = default;

void NoteService::init()
{
    AbstractService::init();
    Registry* registry = getRegistry();
    m_notes = registry->get<store::NoteStore>();
    if (registry->has<EventService>()) {
        m_events = registry->get<EventService>();
        using Group = EventService::GroupedPayload;
        m_events->subscribe(this, &NoteService::onJournalNoteEvents, Group::JournalNote);
        m_events->subscribe(this, &NoteService::onJournalAnnotationEvents, Group::JournalAnnotation);
    }
    if (registry->has<JournalService>())
        m_journalService = registry->get<JournalService>();
    if (registry->has<store::WhatsappStore>())
        m_whatsapp = registry->get<store::WhatsappStore>();
    if (registry->has<store::JournalStore>())
        m_journal = registry->get<store::JournalStore>();
}

void NoteService::onJournalNoteEvents(const EventList& events)
{
    data::Account* account = this->account();
    Batch notes;
    Batch symbols;
    for (const qv::proto::event::Event& event : events) {
        if (!event.payload().has_call_journalnote())
            continue;
        const qv::proto::call::JournalNote& note = event.payload().call_journalnote();
        // A note of label operations only: nothing of it is a note.
        if (!note.has_message())
            continue;
        const QString someone = tr("Someone");
        const QSharedPointer<data::Contact> author = account && account->roster()
            ? account->roster()->findItemOrDefault(
                data::NameUtils::contactNameToName(str(event.source())), someone)
            : QSharedPointer<data::Contact>();
        auto annotation = data::JournalAnnotation::newShared(author);
        annotation->setEventId(str(event.name()));
        annotation->setTime(updateTime(event));
        annotation->setSymbol(symbolOf(note.symbol()));
        const QString text = str(note.message().message());
        const QString key = str(note.event_name());
        if (!text.isEmpty()) {
            annotation->setText(text);
            notes.add(key, annotation);
        } else {
            annotation->setText(tr("%1 changed the symbol to %2")
                                    .arg(author ? author->fullName() : someone, symbolName(note.symbol())));
            annotation->setType(data::JournalAnnotation::Annotation);
            symbols.add(key, annotation);
        }
    }
    if (notes.keys.isEmpty() && symbols.keys.isEmpty())
        return;
    for (const QString& key : std::as_const(notes.keys)) {
        bool isWhatsapp = false;
        m_notes->updateNotesByEventId(key, notes.items.value(key), isWhatsapp);
    }
    for (const QString& key : std::as_const(symbols.keys)) {
        bool isWhatsapp = false;
        m_notes->updateAnnotationsBySelector(key, symbols.items.value(key), isWhatsapp);
    }
    refreshJournals();
}

void NoteService::onJournalAnnotationEvents(const EventList& events)
{
    data::Account* account = this->account();
    Batch marks;
    bool markedAll = false;
    for (const qv::proto::event::Event& event : events) {
        if (!event.payload().has_call_journalannotation())
            continue;
        using Annotation = qv::proto::call::JournalAnnotation;
        const Annotation& payload = event.payload().call_journalannotation();
        const QString source = str(event.source());
        const QString authorName = source.startsWith(QLatin1String("queues/queue"))
            ? data::NameUtils::contactNameToName(source)
            : source;
        const QDateTime time = updateTime(event);
        if (payload.handled_type() == Annotation::HANDLED_ALL_BEFORE) {
            m_notes->updateAllUnhandledBeforeEventId(authorName, str(event.name()), time);
            markedAll = true;
            continue;
        }
        const bool read = payload.handled() || payload.handled_type() == Annotation::HANDLED;
        const qint64 handled = read ? time.toSecsSinceEpoch() : 0;
        const QString someone = tr("Someone");
        const QSharedPointer<data::Contact> author = account && account->roster()
            ? account->roster()->findItemOrDefault(authorName, someone)
            : QSharedPointer<data::Contact>();
        const QString name = author ? author->fullName() : someone;
        auto annotation = data::JournalAnnotation::newShared(author);
        annotation->setEventId(str(event.name()));
        annotation->setTime(time);
        annotation->setHandled(quint64(handled));
        annotation->setText(handled >= 1 ? tr("%1 marked this entry as read").arg(name)
                                         : tr("%1 marked this entry as unread").arg(name));
        annotation->setType(data::JournalAnnotation::Annotation);
        annotation->setSegmentIndex(-1);
        marks.add(str(payload.record()), annotation);
    }
    if (marks.keys.isEmpty() && !markedAll)
        return;
    for (const QString& record : std::as_const(marks.keys)) {
        const QList<data::JournalAnnotationPtr>& list = marks.items[record];
        bool isWhatsapp = false;
        m_notes->updateAnnotationsBySelector(record, list, isWhatsapp);
        // The last mark of the batch decides the entry's state.
        const int handled = int(list.last()->handled());
        if (isWhatsapp) {
            if (m_whatsapp)
                m_whatsapp->updateHandledByEventId(record, handled);
        } else if (m_journal) {
            m_journal->updateHandledByRecord(record, handled);
        }
    }
    refreshJournals();
}

void NoteService::refreshJournals()
{
    if (m_journalService && account()
        && account()->connectionStateValue() == data::Account::ConnectionFastForward)
        m_journalService->refreshJournal(false);
}

} // namespace service
