/*
 * Answers phonebook messages from sorted in-memory lists in m_books, where the empty key is the
 * company book and other keys are private books. answer() dispatches: searches go to page(), a
 * find looks an id up in the books, and writes go to change() or relocate(). Both writers store
 * through addEntry(), which assigns ids and inserts in name order, so page() can cut its rows
 * without sorting a book. Searches and changes are recorded before they are judged, so refused
 * changes are on record too.
 */
#include "areas/PhonebookArea.h"

#include <algorithm>

namespace pbxsim {

namespace {

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

// An empty query gives no words and so matches every entry. The fields are joined with a space and
// the caller splits the query at spaces, so one word cannot match across the end of one field and
// the start of the next.
bool matchesQuery(const PhonebookArea::Entry& entry, const QStringList& words)
{
    const QString haystack
        = QStringList({ text(entry.displayname()), text(entry.organisation()), text(entry.phone()),
                          text(entry.mobile()), text(entry.homephone()) })
              .join(QLatin1Char(' '));
    for (const QString& word : words) {
        if (!haystack.contains(word, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

// addEntry() finds its insert position with this order, so a book must never be filled in another
// one.
bool lessByName(const PhonebookArea::Entry& a, const PhonebookArea::Entry& b)
{
    return text(a.displayname()).compare(text(b.displayname()), Qt::CaseInsensitive) < 0;
}

} // namespace

QList<SimulatorArea::ClientMessage::MsgCase> PhonebookArea::cases() const
{
    return { ClientMessage::kGetPhonebookRequest, ClientMessage::kPhonebookEntry,
        ClientMessage::kCopyPhonebookEntry, ClientMessage::kMovePhonebookEntry,
        ClientMessage::kFindPhonebookEntry, ClientMessage::kPhonebookEntryForPhonecall };
}

// Only the record is dropped: the books, the manager right and the id counter stay, so later
// entries keep getting new numbers.
void PhonebookArea::clearRecord()
{
    m_searches.clear();
    m_changes.clear();
}

// The entry is a copy, so a caller does not see an id assigned here; change() and relocate() read
// it back from m_nextId. An entry that already has an id keeps it.
void PhonebookArea::addEntry(const QString& book, Entry entry)
{
    if (entry.id() == 0)
        entry.set_id(++m_nextId);
    if (!book.isEmpty()) {
        entry.set_phonebooktype("identity");
        entry.set_phonebookname(book.toStdString());
    }
    // The index operator creates the book on its first entry. The upper bound puts an entry behind
    // those with an equal name, so equal names stay in the order they were added.
    QList<Entry>& entries = m_books[book];
    entries.insert(std::upper_bound(entries.begin(), entries.end(), entry, lessByName), entry);
}

// Any type but "identity" means the company book, and so does "identity" with an empty name.
QString PhonebookArea::bookOf(const Entry& entry) const
{
    return entry.phonebooktype() == "identity" ? text(entry.phonebookname()) : QString();
}

// Gives -1 for an unknown id and also for an unknown book, which reads as an empty list and is not
// created.
int PhonebookArea::indexOf(const QString& book, int id) const
{
    const QList<Entry> entries = m_books.value(book);
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).id() == id)
            return i;
    }
    return -1;
}

SimulatorArea::ServerMessage PhonebookArea::failure(quint64 id, const char* message)
{
    ServerMessage reply;
    reply.set_id(id);
    reply.mutable_failure()->set_message(message);
    return reply;
}

QList<SimulatorArea::ServerMessage> PhonebookArea::answer(const ClientMessage& message, int)
{
    switch (message.msg_case()) {
    case ClientMessage::kGetPhonebookRequest:
        m_searches.append(message.getphonebookrequest());
        return { page(message.getphonebookrequest(), message.id()) };
    case ClientMessage::kPhonebookEntry:
        m_changes.append(message);
        return { change(message.phonebookentry(), message.id()) };
    case ClientMessage::kPhonebookEntryForPhonecall:
        // An entry saved from a call: stored like any change, the chain only names the call.
        m_changes.append(message);
        return { change(message.phonebookentryforphonecall().phonebookentry(), message.id()) };
    case ClientMessage::kCopyPhonebookEntry: {
        m_changes.append(message);
        const auto& copy = message.copyphonebookentry();
        return { relocate(
            copy.phonebookentryid(), text(copy.sourcename()), text(copy.targetname()), false, message.id()) };
    }
    case ClientMessage::kMovePhonebookEntry: {
        m_changes.append(message);
        const auto& move = message.movephonebookentry();
        return { relocate(
            move.phonebookentryid(), text(move.sourcename()), text(move.targetname()), true, message.id()) };
    }
    case ClientMessage::kFindPhonebookEntry: {
        const int id = message.findphonebookentry().phonebookentryid();
        // The request names no book, so all are searched. The map is ordered by key, which puts
        // the company book with its empty key first.
        for (auto it = m_books.cbegin(); it != m_books.cend(); ++it) {
            const int row = indexOf(it.key(), id);
            if (row >= 0) {
                ServerMessage reply;
                reply.set_id(message.id());
                *reply.mutable_phonebookentry() = it.value().at(row);
                return { reply };
            }
        }
        return { failure(message.id(), "phonebook entry not found") };
    }
    default:
        return {};
    }
}

SimulatorArea::ServerMessage PhonebookArea::page(
    const qv::proto::legacy::GetPhonebookRequest& request, quint64 id) const
{
    const QString book = request.type() == "identity" ? text(request.name()) : QString();
    const QStringList words = text(request.query()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<Entry> rows;
    for (const Entry& entry : m_books.value(book)) {
        if (matchesQuery(entry, words))
            rows.append(entry);
    }
    // The type "all" searches the company book and the named user's private book together.
    if (request.type() == "all") {
        for (const Entry& entry : m_books.value(text(request.name()))) {
            if (matchesQuery(entry, words))
                rows.append(entry);
        }
    }
    // Counts all matches, not the rows sent, so a client can size its list from any page.
    const int total = int(rows.size());
    const int limit = qMax(0, request.limit());
    int offset = qBound(0, request.offset(), total);
    int scroll = offset;
    const QString letter = text(request.letter());
    if (!letter.isEmpty()) {
        // A letter replaces the requested offset. A first match at row 100 gives offset 70 and
        // scroll 100; one at row 12 gives offset 0 and scroll 12. Without a match the page starts
        // at the top.
        int first = total;
        for (int i = 0; i < total; ++i) {
            if (text(rows.at(i).displayname()).startsWith(letter, Qt::CaseInsensitive)) {
                first = i;
                break;
            }
        }
        if (first == total)
            first = 0;
        offset = qMax(0, first - 30);
        scroll = first;
    }
    ServerMessage reply;
    reply.set_id(id);
    qv::proto::legacy::PhonebookList* list = reply.mutable_phonebooklist();
    list->set_total(total);
    list->set_limit(limit);
    list->set_offset(offset);
    list->set_scroll(scroll);
    // With 50 rows, offset 40 and limit 20 this sends rows 40 to 49. A limit of zero or less sends
    // no rows, only the totals.
    for (int i = offset; i < qMin(total, offset + limit); ++i)
        *list->add_phonebookentries() = rows.at(i);
    return reply;
}

SimulatorArea::ServerMessage PhonebookArea::change(const Entry& entry, quint64 id)
{
    const QString book = bookOf(entry);
    if (book.isEmpty() && !m_manager)
        return failure(id, "not allowed to change the company phonebook");
    const std::string kind = entry.eventtype();
    if (kind == "DELETE") {
        for (auto it = m_books.begin(); it != m_books.end(); ++it) {
            const int row = indexOf(it.key(), entry.id());
            if (row >= 0) {
                // The first check trusts the book named in the message, but a delete finds its
                // entry by id in any book. This one refuses a message that names a private book
                // while its id belongs to the company book.
                if (it.key().isEmpty() && !m_manager)
                    return failure(id, "not allowed to change the company phonebook");
                it.value().removeAt(row);
                ServerMessage reply;
                reply.set_id(id);
                reply.mutable_success();
                return reply;
            }
        }
        return failure(id, "phonebook entry not found");
    }
    Entry stored = entry;
    stored.clear_eventtype();
    // An update is looked up only in the book it names. The old entry is taken out and the new one
    // inserted again, because a changed name may belong at another position.
    if (kind == "UPDATE") {
        const int row = indexOf(book, entry.id());
        if (row < 0)
            return failure(id, "phonebook entry not found");
        m_books[book].removeAt(row);
    } else if (kind == "CREATE") {
        // Drops an id sent by the client, so that addEntry() assigns the next one and the reply
        // below finds the entry through m_nextId.
        stored.set_id(0);
    } else {
        return failure(id, "unknown event type");
    }
    if (stored.type().empty())
        stored.set_type("028phonebook");
    addEntry(book, stored);
    ServerMessage reply;
    reply.set_id(id);
    *reply.mutable_phonebookentry() = m_books[book].at(indexOf(book, stored.id() ? stored.id() : m_nextId));
    return reply;
}

SimulatorArea::ServerMessage PhonebookArea::relocate(
    int entryId, const QString& from, const QString& to, bool move, quint64 id)
{
    const int row = indexOf(from, entryId);
    if (row < 0)
        return failure(id, "phonebook entry not found");
    // Copied before the removal, since the row is gone from the source book afterwards.
    Entry entry = m_books.value(from).at(row);
    if (move)
        m_books[from].removeAt(row);
    // The zero id makes addEntry() assign a new one, so even a moved entry has another id
    // afterwards. The book fields are cleared because addEntry() sets them only for a private
    // book; a company entry would otherwise keep the name of its old book.
    entry.set_id(0);
    entry.clear_phonebooktype();
    entry.clear_phonebookname();
    addEntry(to, entry);
    ServerMessage reply;
    reply.set_id(id);
    *reply.mutable_phonebookentry() = m_books[to].at(indexOf(to, m_nextId));
    return reply;
}

} // namespace pbxsim
