/*
 * Keeps the contact entries in a row list and a hash by name, and serves them to views as a flat
 * model. Entries come in through init, addItem or appendItems, which tie each one to its row with
 * attach and announce it through notifyAdded. An attached entry reports changes by row number to
 * markChanged, and announceChanges later sends the collected rows out as dataChanged ranges.
 * Because entries remember their row as a number, rows must not shift: removal only hides an
 * entry, and clear empties the whole list. Requests travel from an entry through its row to a
 * signal.
 */
#include "data/roster/RosterList.h"

#include "data/roster/AiAgent.h"
#include "data/roster/AvatarCache.h"
#include "data/roster/Doorbell.h"
#include "data/roster/ExtensionSwitch.h"
#include "data/roster/Guest.h"
#include "data/roster/NameUtils.h"
#include "data/roster/RosterUser.h"
#include "data/roster/SignedInUser.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <algorithm>

namespace data::roster {

Q_LOGGING_CATEGORY(lcRosterList, "data.RosterList")

RosterList::RosterList(data::SignedInUser* account)
    : QAbstractListModel(account)
    , m_account(account)
{ }

RosterList::~RosterList()
{
    // Entries are shared and may outlive the list; one that kept its list pointer would call into
    // a destroyed object on its next change or request.
    detachAll();
}

QModelIndex RosterList::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || column != 0 || row < 0 || row >= m_items.size())
        return {};
    return createIndex(row, column);
}

int RosterList::rowCount(const QModelIndex& parent) const
{
    // A valid parent is itself a row, and rows of a flat list have no children; returning the size
    // for it would make the model look like an endless tree.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant RosterList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return {};
    const QSharedPointer<data::RosterItem>& item = m_items.at(index.row());
    if (!item)
        return {};
    switch (role) {
    case RosterItemRole:
        return QVariant::fromValue(data::RosterItemQmlProxy(item));
    case SharedRosterItemRole:
        return QVariant::fromValue(item);
    case IsFavoriteRole:
        // The role yields text, not a bool: "FAVORITES" or "ALL". Code that tests it for truth
        // would take both as set.
        return item->isFavorite() ? QStringLiteral("FAVORITES") : QStringLiteral("ALL");
    case NameRole:
        return item->name();
    case FullNameRole:
        return item->fullName();
    default:
        return {};
    }
}

QHash<int, QByteArray> RosterList::roleNames() const
{
    return {
        { RosterItemRole, "rosterItem" },
        { SharedRosterItemRole, "sharedRosterItem" },
        { IsFavoriteRole, "isFavorite" },
        { NameRole, "name" },
        { FullNameRole, "fullName" },
    };
}

void RosterList::init(const QList<QSharedPointer<data::RosterItem>>& items)
{
    qCDebug(lcRosterList) << "Init rosterlist with" << items.size() << "items";
    // A filled list is merged instead of reset, so existing rows, and the entry objects that
    // others hold, stay as they are. startInitialization is therefore emitted only when an empty
    // list is filled.
    if (!m_items.isEmpty()) {
        checkDelta(items);
        return;
    }
    emit startInitialization();
    beginResetModel();
    detachAll();
    m_items.clear();
    m_itemsByName.clear();
    for (const QSharedPointer<data::RosterItem>& item : items) {
        // Null entries are dropped on every way into the list, which is why the loops over m_items
        // elsewhere use an entry without testing it.
        if (!item)
            continue;
        attach(item, int(m_items.size()));
        m_itemsByName.insert(item->name(), item);
        m_items.append(item);
        notifyAdded(item);
    }
    endResetModel();
    // A read in parts announces the list once it is complete.
    if (!m_loading)
        emit initialized();
}

// Compares by name only. An incoming object whose name is already known is ignored and the
// existing entry stays, with its own values. Example: the list holds A and B, and B and C come in;
// C is appended as row 2, A is hidden in row 0, and B is left alone.
void RosterList::checkDelta(const QList<QSharedPointer<data::RosterItem>>& items)
{
    QSet<QString> names;
    for (const QSharedPointer<data::RosterItem>& item : items) {
        if (item)
            names.insert(item->name());
    }
    int added = 0;
    for (const QSharedPointer<data::RosterItem>& item : items) {
        if (item && !m_itemsByName.contains(item->name())) {
            addItem(item);
            ++added;
        }
    }
    int removed = 0;
    // The entries just added are in m_items by now, but their names are in the set too, so this
    // pass does not hide them.
    for (const QSharedPointer<data::RosterItem>& item : std::as_const(m_items)) {
        if (!names.contains(item->name())) {
            item->setIsHidden(true);
            ++removed;
        }
    }
    if (added == 0 && removed == 0) {
        qCDebug(lcRosterList) << "Checked delta in rosterlist, rosterlist did not change";
        return;
    }
    qCDebug(lcRosterList) << "Checked delta in rosterlist, added:" << added << ", removed:" << removed;
    emit initialized();
}

void RosterList::addItem(const QSharedPointer<data::RosterItem>& item)
{
    // The account's own contact is kept out of the rows; findItemOrDefault answers for it
    // separately. A known name is refused because the hash can hold one entry per name.
    if (!item || (m_account && item->name() == m_account->name()) || m_itemsByName.contains(item->name()))
        return;
    const int row = int(m_items.size());
    attach(item, row);
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(item);
    m_itemsByName.insert(item->name(), item);
    endInsertRows();
    // Announced after endInsertRows, so a receiver that looks the entry up by name or row already
    // finds it.
    notifyAdded(item);
}

void RosterList::appendItems(const QList<QSharedPointer<data::RosterItem>>& items)
{
    QList<QSharedPointer<data::RosterItem>> added;
    added.reserve(items.size());
    // m_itemsByName is not updated until the rows are inserted, so this set catches a name that
    // occurs twice within the batch; the first one wins.
    QSet<QString> names;
    for (const QSharedPointer<data::RosterItem>& item : items) {
        if (!item || (m_account && item->name() == m_account->name()) || m_itemsByName.contains(item->name())
            || names.contains(item->name()))
            continue;
        names.insert(item->name());
        added.append(item);
    }
    if (added.isEmpty())
        return;
    const int first = int(m_items.size());
    // The range must match exactly what is appended, hence the filtering beforehand. With 10 rows
    // present and 3 new entries it is 10 to 12.
    beginInsertRows(QModelIndex(), first, first + int(added.size()) - 1);
    for (const QSharedPointer<data::RosterItem>& item : std::as_const(added)) {
        attach(item, int(m_items.size()));
        m_itemsByName.insert(item->name(), item);
        m_items.append(item);
    }
    endInsertRows();
    // A second loop, so that receivers see the complete batch and never run in the middle of a row
    // insertion.
    for (const QSharedPointer<data::RosterItem>& item : std::as_const(added))
        notifyAdded(item);
}

void RosterList::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
    // Makes up for the signal that init holds back during a read in parts. Listeners get
    // loadingChanged first and then initialized; a read that ends with no entries gives only
    // loadingChanged.
    if (!loading && !m_items.isEmpty())
        emit initialized();
}

void RosterList::removeItem(const QString& name)
{
    if (const QSharedPointer<data::RosterItem> item = m_itemsByName.value(name))
        item->setIsHidden(true);
}

void RosterList::clear()
{
    // An empty list must leave here: the row range below would be 0 to -1, which beginRemoveRows
    // does not accept.
    if (m_items.isEmpty()) {
        m_itemsByName.clear();
        return;
    }
    beginRemoveRows(QModelIndex(), 0, int(m_items.size()) - 1);
    detachAll();
    m_items.clear();
    m_itemsByName.clear();
    endRemoveRows();
}

const QSharedPointer<data::RosterItem>& RosterList::itemAt(int row) const
{
    // The function returns a reference, so the null result needs an object that outlives the call.
    static const QSharedPointer<data::RosterItem> none;
    return row >= 0 && row < m_items.size() ? m_items.at(row) : none;
}

// Hidden entries are found as well, unlike in the searches by extension and bare JID, so a name
// from the past still resolves to its contact.
QSharedPointer<data::RosterItem> RosterList::findItem(const QString& name) const
{
    return m_itemsByName.value(name);
}

QSharedPointer<data::Contact> RosterList::findItemOrDefault(const QString& name, const QString& displayName)
{
    if (m_account && name == m_account->name())
        return m_account->sharedUser();
    if (const QSharedPointer<data::RosterItem> item = findItem(name))
        return item;

    // Each call for an unknown name makes a separate contact, so two results for the same name are
    // different objects and a change to one does not reach the other.
    QSharedPointer<data::Contact> contact = data::Contact::newShared(name);
    QString fallbackName;
    QString avatarId;
    if (name.startsWith(QLatin1String("aiagents/aiagent-"))) {
        fallbackName = tr("AI Agent");
        avatarId = QStringLiteral("ai-quvera");
    } else if (name.startsWith(QLatin1String("voicemails/voicemail-"))) {
        fallbackName = tr("Voicemail");
    } else if (name == QLatin1String("quvera/system")) {
        fallbackName = tr("Quvera System");
        avatarId = QStringLiteral("ai-quvera");
    } else if (name == QLatin1String("meta/system")) {
        fallbackName = tr("Meta");
        avatarId = QStringLiteral("meta-logo");
    } else {
        fallbackName = tr("Someone");
    }
    if (!avatarId.isEmpty())
        contact->setAvatar(data::AvatarCache::findAvatar(avatarId));
    // A display name given by the caller wins over the text chosen from the name's pattern; the
    // avatar still follows the pattern.
    contact->setFullName(displayName.isEmpty() ? fallbackName : displayName);
    return contact;
}

QSharedPointer<data::RosterItem> RosterList::findItemByExtension(const QString& extension) const
{
    // Without this, an empty extension would match the first visible entry that has no phone
    // number.
    if (extension.isEmpty())
        return {};
    // A group can also be reached through the name derived from the number, so it is found even if
    // its phone number differs. Both tests run row by row, and the earliest visible match wins.
    const QString groupName = data::NameUtils::numberToGroupName(extension);
    for (const QSharedPointer<data::RosterItem>& item : m_items) {
        if (item->isHidden())
            continue;
        if (item->phoneNumber() == extension)
            return item;
        if (!groupName.isEmpty() && item->isGroup() && item->name() == groupName)
            return item;
    }
    return {};
}

QSharedPointer<data::RosterItem> RosterList::findItemByBareJid(const QString& bareJid) const
{
    for (const QSharedPointer<data::RosterItem>& item : m_items) {
        if (!item->isHidden() && item->bareJid() == bareJid)
            return item;
    }
    return {};
}

// Walks the rows in order and stops once the limit is reached, so earlier rows are preferred. A
// blank filter has no tokens and matches every entry, which gives the first visible names up to
// the limit.
QSet<QString> RosterList::itemNamesMatchingFilter(const QString& filter, const int& limit)
{
    const QStringList tokens = splitFilter(filter);
    QSet<QString> names;
    for (const QSharedPointer<data::RosterItem>& item : std::as_const(m_items)) {
        if (!item->isHidden() && !item->isPhonebookEntry() && matchesFilter(item, tokens))
            names.insert(item->name());
        if (names.size() >= limit)
            break;
    }
    return names;
}

// Any run of white space separates tokens and blanks at the ends vanish: "  ann  20 " gives "ann"
// and "20".
QStringList RosterList::splitFilter(const QString& filter)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return filter.split(blanks, Qt::SkipEmptyParts);
}

// Every token must be found, but each may be found in a different field: "ann 20" matches Anna
// with number 4201, while "ann 99" does not. Names and status ignore case. No tokens at all means
// a match.
bool RosterList::matchesFilter(const QSharedPointer<data::RosterItem>& item, const QList<QString>& tokens)
{
    if (!item)
        return false;
    const auto* user = item->isUser() ? static_cast<const data::RosterUser*>(item.data()) : nullptr;
    QString statusLine;
    if (user) {
        // Only the first non-empty text of the three is searched: a user with an activity
        // description is not found by the status text or profile name behind it.
        statusLine = user->activityDescription();
        if (statusLine.isEmpty())
            statusLine = user->statusText();
        if (statusLine.isEmpty())
            statusLine = user->translatedProfileDisplayName();
    }
    const QString fullName = item->fullName();
    const QString phoneNumber = item->phoneNumber();
    for (const QString& token : tokens) {
        if (fullName.contains(token, Qt::CaseInsensitive) || phoneNumber.contains(token))
            continue;
        if (user && statusLine.contains(token, Qt::CaseInsensitive))
            continue;
        return false;
    }
    return true;
}

// Rows are only ever appended, and a reset or clear detaches every entry first, so the row an entry
// is attached to stays its row for as long as it is attached.
void RosterList::attach(const QSharedPointer<data::RosterItem>& item, int row)
{
    item->setListRow(this, row);
}

// Turns the raw pointer of a calling entry into the shared pointer that the signals carry.
// Comparing it with the row's entry rejects a stale row number, and the test of item keeps a null
// pointer from matching the null entry of an invalid row.
QSharedPointer<data::RosterItem> RosterList::requester(const data::RosterItem* item, int row) const
{
    const QSharedPointer<data::RosterItem>& entry = itemAt(row);
    return item && entry.data() == item ? entry : QSharedPointer<data::RosterItem>();
}

QSharedPointer<data::RosterUser> RosterList::requestingUser(const data::RosterItem* item, int row) const
{
    const QSharedPointer<data::RosterItem> entry = requester(item, row);
    // The static cast relies on isUser being true only for RosterUser and classes derived from it,
    // which their constructor ensures through Kind::User.
    return entry && entry->isUser() ? entry.staticCast<data::RosterUser>()
                                    : QSharedPointer<data::RosterUser>();
}

void RosterList::requestDial(const data::RosterItem* item, int row)
{
    if (const QSharedPointer<data::RosterItem> entry = requester(item, row))
        emit dialRequested(entry);
}

void RosterList::requestFavoriteToggle(const data::RosterItem* item, int row)
{
    if (const QSharedPointer<data::RosterItem> entry = requester(item, row))
        emit favoriteToggleRequested(entry);
}

void RosterList::requestPickupCall(const data::RosterItem* item, int row)
{
    if (const QSharedPointer<data::RosterUser> user = requestingUser(item, row))
        emit pickupCallRequested(user);
}

void RosterList::requestCallback(const data::RosterItem* item, int row)
{
    if (const QSharedPointer<data::RosterUser> user = requestingUser(item, row))
        emit callbackRequested(user);
}

void RosterList::requestFax(const data::RosterItem* item, int row, const QUrl& fileUrl)
{
    if (const QSharedPointer<data::RosterUser> user = requestingUser(item, row))
        emit faxRequested(user, fileUrl);
}

void RosterList::markChanged(int row)
{
    // Repeated rows are simply collected here and sorted out once in announceChanges, which keeps
    // this call cheap during a burst.
    m_changedRows.append(row);
    if (m_announceQueued)
        return;
    m_announceQueued = true;
    QMetaObject::invokeMethod(this, &RosterList::announceChanges, Qt::QueuedConnection);
}

void RosterList::announceChanges()
{
    // The flag is reset and the rows are swapped out before any signal goes out, so a change that
    // a receiver causes during the announcement queues a new one instead of being lost.
    m_announceQueued = false;
    QList<int> rows;
    rows.swap(m_changedRows);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const int count = int(m_items.size());
    QList<std::pair<int, int>> ranges;
    // Joins neighbouring rows into ranges. Marked rows 7, 3, 4, 3, 5 become 3, 4, 5, 7 after
    // sorting, and so the ranges 3-5 and 7-7. If the list has only 5 rows by then, the first is
    // cut to 3-4 and the second is dropped.
    for (qsizetype first = 0; first < rows.size();) {
        qsizetype last = first;
        while (last + 1 < rows.size() && rows.at(last + 1) == rows.at(last) + 1)
            ++last;
        // A row that a clear took away meanwhile is no row any more.
        if (rows.at(first) < count)
            ranges.append({ rows.at(first), std::min(rows.at(last), count - 1) });
        first = last + 1;
    }
    // The number of ranges counts, not the number of rows: rows 0, 2, 4 and so on to 14 make 8
    // ranges and get the bracket, while 1,000 adjacent rows make one range and do not.
    const bool many = ranges.size() >= manyRanges;
    if (many)
        emit manyRowsChanging();
    // No roles are named, which tells views that any role of these rows may have changed.
    for (const auto& [first, last] : std::as_const(ranges))
        emit dataChanged(index(first), index(last));
    if (many)
        emit manyRowsChanged();
}

void RosterList::detachAll()
{
    // Pending row numbers refer to the entries being let go; kept, they would mark unrelated rows
    // after a refill. An announcement already queued then finds nothing to send.
    m_changedRows.clear();
    for (const QSharedPointer<data::RosterItem>& item : std::as_const(m_items)) {
        // An entry that has since been attached to another list keeps that link.
        if (item->list() == this)
            item->setListRow(nullptr, -1);
    }
}

// Emits itemAdded first and then at most one signal for the kind, since the first test that fits
// ends the chain. An entry of none of these kinds gets itemAdded alone.
void RosterList::notifyAdded(const QSharedPointer<data::RosterItem>& item)
{
    emit itemAdded(item);
    if (auto user = item.objectCast<data::RosterUser>())
        emit userAdded(user);
    else if (item->isTeam())
        emit teamAdded(item);
    else if (item->isGroup())
        emit groupAdded(item);
    else if (item->isPhonebookEntry())
        emit phonebookEntryAdded(item);
    else if (auto guest = item.objectCast<data::Guest>())
        emit guestAdded(guest);
    else if (auto extensionSwitch = item.objectCast<data::ExtensionSwitch>())
        emit extensionSwitchAdded(extensionSwitch);
    else if (auto doorbell = item.objectCast<data::Doorbell>())
        emit doorbellAdded(doorbell);
    else if (auto agent = item.objectCast<data::AiAgent>())
        emit aiAgentAdded(agent);
}

} // namespace data::roster
