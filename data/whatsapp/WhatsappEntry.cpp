/*
 * Turns a stored row of a WhatsApp conversation into a shared entry that views can bind to.
 * fromRecord() copies the columns through the setters, decodes the attachment from its JSON text,
 * and then looks up the sender and the team from the source and target it has just set, so those
 * have to be filled before the lookups. The setters notify on a change, apart from the one for the
 * whole attachment, which always does.
 */
#include "data/whatsapp/WhatsappEntry.h"

#include "data/SqlRecordValues.h"
#include "data/roster/NameUtils.h"
#include "data/roster/RosterList.h"
#include "data/roster/SignedInUser.h"
#include "util/AssignChanged.h"
#include "util/SharedPointerParent.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlRecord>
#include <QVariant>

namespace data {

namespace {

// Roster key of the contact that stands as the sender of delivery errors.
const QString kSystemContact = QStringLiteral("meta/system");

using record::integer64;
using record::text;

// The file size is stored as decimal text; a number is accepted too.
int fileSizeOf(const QJsonValue& value)
{
    // Text that is no whole number, or one too large for an int, gives 0; "2048" and 2048 both
    // give 2048.
    return value.isString() ? value.toString().toInt() : value.toInt();
}

} // namespace

WhatsappEntry::WhatsappEntry()
    : QObject(util::qvSharedPointerHolder())
{ }

WhatsappEntry::~WhatsappEntry() = default;

WhatsappEntryPtr WhatsappEntry::newShared()
{
    // The constructor is private and used only here, so each entry gets the deleter that goes with
    // the parent set in the constructor.
    return WhatsappEntryPtr(new WhatsappEntry, util::qvDeleteShared);
}

WhatsappEntryPtr WhatsappEntry::fromRecord(const QSqlRecord& record, SignedInUser* account)
{
    // Empty means a record without columns; a row whose columns are all NULL still becomes an
    // entry.
    if (record.isEmpty())
        return {};
    WhatsappEntryPtr entry = newShared();
    entry->setName(text(record, "name"));
    entry->setSource(text(record, "source"));
    entry->setTarget(text(record, "target"));
    // The column counts whole seconds. A missing value reads as 0 and so gives the start of 1970,
    // not an invalid date.
    entry->setTime(QDateTime::fromSecsSinceEpoch(integer64(record, "time")));
    entry->setTimeNanos(int(integer64(record, "timeNanos")));
    entry->setWamid(text(record, "wamid"));
    entry->setNumber(text(record, "number"));
    entry->setDisplayName(text(record, "displayName"));
    entry->setMsg(text(record, "message"));
    entry->setBody(text(record, "content"));
    // A missing or NULL column gives 0 here, unlike the -1 that an entry straight from newShared()
    // starts with.
    entry->setHandled(int(integer64(record, "handled")));
    entry->setLastHandled(text(record, "lastHandled"));
    entry->setSymbol(JournalAnnotation::NoteSymbol(integer64(record, "symbol")));
    // Has to be set before the sender is chosen, because the check for Error below reads it back;
    // a stored 3 becomes Error.
    entry->setWhatsappEntryType(WhatsappEntryType(integer64(record, "type")));

    roster::RosterList* roster = account ? account->roster() : nullptr;
    // Only a first choice: the lookup by source below replaces it when it finds a roster contact
    // or the signed-in user.
    if (entry->type() == Error && roster)
        entry->setSender(roster->findItemOrDefault(kSystemContact, QString()));

    // Missing text, broken JSON, an array or an empty object all leave the entry without an
    // attachment. In a usable object, an absent key gives an empty text or a size of 0.
    const QJsonDocument fileJson = QJsonDocument::fromJson(text(record, "file").toUtf8());
    if (fileJson.isObject() && !fileJson.object().isEmpty()) {
        const QJsonObject object = fileJson.object();
        WhatsappFile file;
        file.objectName = object.value(QStringLiteral("objectName")).toString();
        file.displayName = object.value(QStringLiteral("displayName")).toString();
        file.fileSize = fileSizeOf(object.value(QStringLiteral("fileSize")));
        file.preview = object.value(QStringLiteral("preview")).toString();
        file.description = object.value(QStringLiteral("description")).toString();
        file.localFile = object.value(QStringLiteral("localFile")).toString();
        entry->setWhatsappFile(file);
    }

    const QString senderName = NameUtils::contactNameToName(entry->source());
    // The roster comes first; the signed-in user is tried only when it has no such contact, which
    // also covers an account without a roster. The check for an empty name keeps a source that
    // yields no name from matching an account whose own name is empty.
    if (roster && roster->findItem(senderName))
        entry->setSender(roster->findItem(senderName));
    else if (account && !senderName.isEmpty() && senderName == account->name())
        entry->setSender(account->sharedUser());

    // The team stays null when the target yields no name or the roster does not hold it.
    const QString teamName = NameUtils::queueWhatsappToQueue(entry->target());
    if (roster && !teamName.isEmpty()) {
        if (const auto team = roster->findItem(teamName))
            entry->setTeam(team);
    }
    return entry;
}

QString WhatsappEntry::preview() const
{
    if (m_file.preview.isEmpty())
        return QString();
    // Both parts go in through one arg() call, so nothing inside the preview text can be taken for
    // a place marker.
    return QStringLiteral("data:image/%1;base64,%2").arg(QStringLiteral("jpeg"), m_file.preview);
}

void WhatsappEntry::setName(const QString& value)
{
    if (util::assignChanged(m_name, value))
        Q_EMIT nameChanged();
}

void WhatsappEntry::setSource(const QString& value)
{
    if (util::assignChanged(m_source, value))
        Q_EMIT sourceChanged();
}

void WhatsappEntry::setTarget(const QString& value)
{
    if (util::assignChanged(m_target, value))
        Q_EMIT targetChanged();
}

void WhatsappEntry::setTime(const QDateTime& value)
{
    if (util::assignChanged(m_time, value))
        Q_EMIT timeChanged();
}

void WhatsappEntry::setTimeNanos(int value)
{
    if (util::assignChanged(m_timeNanos, value))
        Q_EMIT timeNanosChanged();
}

void WhatsappEntry::setWamid(const QString& value)
{
    if (util::assignChanged(m_wamid, value))
        Q_EMIT wamidChanged();
}

void WhatsappEntry::setNumber(const QString& value)
{
    if (util::assignChanged(m_number, value))
        Q_EMIT numberChanged();
}

void WhatsappEntry::setDisplayName(const QString& value)
{
    if (util::assignChanged(m_displayName, value))
        Q_EMIT displayNameChanged();
}

void WhatsappEntry::setMsg(const QString& value)
{
    if (util::assignChanged(m_msg, value))
        Q_EMIT msgChanged();
}

void WhatsappEntry::setBody(const QString& value)
{
    if (util::assignChanged(m_body, value))
        Q_EMIT bodyChanged();
}

void WhatsappEntry::setHandled(int value)
{
    if (util::assignChanged(m_handled, value))
        Q_EMIT handledChanged();
}

void WhatsappEntry::setLastHandled(const QString& value)
{
    if (util::assignChanged(m_lastHandled, value))
        Q_EMIT lastHandledChanged();
}

void WhatsappEntry::setSymbol(const JournalAnnotation::NoteSymbol& value)
{
    if (util::assignChanged(m_symbol, value))
        Q_EMIT symbolChanged();
}

void WhatsappEntry::setWhatsappEntryType(const WhatsappEntryType& value)
{
    if (util::assignChanged(m_type, value))
        Q_EMIT typeChanged();
}

void WhatsappEntry::setSender(QSharedPointer<Contact> value)
{
    if (util::assignChanged(m_sender, value))
        Q_EMIT senderChanged();
}

void WhatsappEntry::setTeam(QSharedPointer<Contact> value)
{
    if (util::assignChanged(m_team, value))
        Q_EMIT teamChanged();
}

void WhatsappEntry::setWhatsappFile(WhatsappFile& value)
{
    // Copies the struct, so the caller's object may go away or be reused afterwards.
    m_file = value;
    Q_EMIT fileChanged();
}

void WhatsappEntry::setLocalFile(const QString& value)
{
    if (m_file.localFile == value)
        return;
    m_file.localFile = value;
    // The path is stored before either signal, so slots read the new one. The second signal also
    // goes out when one path replaces another and the file was available all along.
    Q_EMIT localFileChanged();
    Q_EMIT fileIsAvailableOfflineChanged();
}

} // namespace data
