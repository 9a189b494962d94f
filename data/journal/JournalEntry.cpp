#include "data/journal/JournalEntry.h"

#include "data/SqlRecordValues.h"
#include "data/journal/FormatDuration.h"
#include "data/journal/JournalAnnotationListModel.h"
#include "data/journal/JournalEntryFromRecordNotifier.h"
#include "data/journal/JournalJson.h"
#include "data/journal/PhonecallChain.h"
#include "data/journal/VoicemailEntry.h"
#include "data/label/LabelListModel.h"
#include "data/recording/Recordings.h"
#include "data/roster/Contact.h"
#include "data/roster/NameUtils.h"
#include "data/roster/RosterList.h"
#include "data/roster/SignedInUser.h"
#include "util/SharedPointerParent.h"
#include "util/phone/NumberInfo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSqlRecord>
#include <QUrl>
#include <QVariant>

namespace data {

namespace {

const QString kSystem = QStringLiteral("quvera/system");

using record::flag;
using record::integer;
using record::text;

} // namespace

JournalEntry::JournalEntry()
    : m_labels(new LabelListModel(this))
    , m_annotations(new JournalAnnotationListModel(this))
{
    connect(this, &JournalEntry::annotationsChanged, this, [this] {
        if (m_annotations && !m_annotations->isEmpty())
            m_annotations->sortByTimeStamp();
    });
}

JournalEntry::~JournalEntry() = default;

QSharedPointer<JournalEntry> JournalEntry::newShared()
{
    QSharedPointer<JournalEntry> entry(new JournalEntry);
    entry->setParent(util::qvSharedPointerHolder());
    return entry;
}

QSharedPointer<JournalEntry> JournalEntry::fromRecord(const QSqlRecord& record, data::SignedInUser* account)
{
    if (record.isEmpty())
        return {};
    QSharedPointer<JournalEntry> entry = newShared();
    entry->m_name = text(record, "name");
    entry->m_source = text(record, "source");
    entry->m_isSystemCall = entry->m_source == QLatin1String("extensions/unknown");
    entry->m_internal = entry->m_source.startsWith(QLatin1String("users/"));
    entry->m_cce = flag(record, "cce");
    entry->m_target = text(record, "target");
    entry->setLastSymbol(JournalAnnotation::NoteSymbol(integer(record, "last_symbol")));

    roster::RosterList* roster = account ? account->roster() : nullptr;
    if (roster) {
        const QSharedPointer<RosterItem> team
            = roster->findItem(NameUtils::queueTargetToQueue(entry->m_source));
        if (team && team->inherits("data::TeamEntry"))
            entry->m_teamAvatarId = team->avatarId();
    }
    const QString targetName = text(record, "wamid").isEmpty()
        ? NameUtils::contactNameToName(entry->m_target)
        : NameUtils::queueWhatsappToQueue(entry->m_target);
    entry->m_isOwnTarget = account && targetName == account->name();

    entry->m_time = QDateTime::fromSecsSinceEpoch(integer(record, "time"));
    entry->m_timeNanos = integer(record, "timeNanos");
    entry->m_duration = integer(record, "duration");
    entry->m_connected = integer(record, "connected");
    entry->m_resultDetails = integer(record, "resultDetails");
    entry->m_displayName = text(record, "displayName");
    if (roster)
        entry->m_targetContact = roster->findItemOrDefault(targetName, QString());
    entry->setTranscriptionMode(integer(record, "transcriptionMode"));
    entry->m_teamName = text(record, "teamName");
    entry->m_number = text(record, "number");
    entry->m_prefix = text(record, "prefix");
    entry->m_result = integer(record, "result");
    entry->m_via = integer(record, "via");
    entry->m_viaDetails = integer(record, "viaDetails");
    entry->m_recordId = text(record, "recordId");
    entry->m_inbound = flag(record, "inbound");
    entry->setVoicemailId(text(record, "voicemailId"));
    entry->setHandled(integer(record, "handled"));
    entry->setAnnotatable(flag(record, "annotatable"));
    entry->m_record = text(record, "record");
    entry->m_sourceType = SourceType(integer(record, "type"));

    const QString content = text(record, "content");
    if (!content.isEmpty()) {
        const QJsonObject object = QJsonDocument::fromJson(content.toUtf8()).object();
        const QString msg = object.value(QStringLiteral("msg")).toString();
        if (!msg.isEmpty())
            entry->m_whatsappMessage = msg;
        else if (object.isEmpty())
            entry->m_whatsappMessage = content;
        else if (object.value(QStringLiteral("preview")) == QJsonValue(QString()))
            entry->m_whatsappMessage = tr("Sent a file");
        else
            entry->m_whatsappMessage = tr("Sent an image");
    }

    entry->readAnnotations(text(record, "annotations"), account);
    Q_EMIT entry->annotationsChanged();
    entry->readLabels(text(record, "labels"));
    entry->initEntry();
    Q_EMIT JournalEntryFromRecordNotifier::instance()->newJournalEntry(entry);
    return entry;
}

void JournalEntry::readAnnotations(const QString& json, data::SignedInUser* account)
{
    roster::RosterList* roster = account ? account->roster() : nullptr;
    auto contactOf = [roster](const QString& name, const QString& fallback) -> QSharedPointer<Contact> {
        if (roster)
            return roster->findItemOrDefault(name, fallback);
        QSharedPointer<Contact> contact = Contact::newShared(name);
        contact->setFullName(fallback);
        return contact;
    };
    const QString systemName
        = m_voicemailId.isEmpty() ? tr("Quvera System - Call Recording") : tr("Quvera System - Voicemail");
    const bool hasMedia = !m_voicemailId.isEmpty() || !m_recordId.isEmpty();

    QJsonObject object;
    if (!json.isEmpty()) {
        const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
        if (!document.isObject())
            return; // unreadable: not even the transcription placeholder
        object = document.object();
        auto readItems = [&](const QString& member, JournalAnnotation::TranscriptionType type) {
            const QJsonArray items = object.value(member).toArray();
            for (const QJsonValue& value : items) {
                const QJsonObject item = value.toObject();
                QString author = item.value(QStringLiteral("author")).toString();
                if (type == JournalAnnotation::TypeNote && author.endsWith(QLatin1String("/ai")))
                    author = kSystem;
                auto annotation = JournalAnnotation::newShared(
                    contactOf(author, type == JournalAnnotation::TypeNote ? systemName : QString()));
                annotation->setSymbol(
                    JournalAnnotation::NoteSymbol(item.value(QStringLiteral("symbol")).toInt()));
                annotation->setText(item.value(QStringLiteral("message")).toString());
                annotation->setEventId(item.value(QStringLiteral("eventId")).toString());
                annotation->setTime(QDateTime::fromMSecsSinceEpoch(
                    qint64(item.value(QStringLiteral("timestamp")).toDouble())));
                annotation->setType(type);
                m_annotations->add(annotation);
            }
        };
        readItems(QStringLiteral("notes"), JournalAnnotation::TypeNote);
        readItems(QStringLiteral("annotations"), JournalAnnotation::Annotation);
    }
    if (!hasMedia)
        return;

    const QJsonArray segments = object.value(QStringLiteral("transcriptionRecords")).toArray();
    if (m_transcriptionMode == TranscriptionMode::Auto && !segments.isEmpty()) {
        JournalAnnotationPtr annotation;
        QStringList texts;
        for (const QJsonValue& value : segments) {
            const QJsonObject segment = value.toObject();
            annotation = JournalAnnotation::newShared(
                contactOf(segment.value(QStringLiteral("author")).toString(), systemName));
            texts << segment.value(QStringLiteral("transcription")).toString();
            const int result = segment.value(QStringLiteral("transcriptionResult")).toInt();
            setTranscriptionResult(TranscriptionResult(result));
            annotation->setTime(QDateTime::fromMSecsSinceEpoch(
                qint64(segment.value(QStringLiteral("timeStamp")).toDouble())));
            annotation->setType(
                JournalAnnotation::TranscriptionType(segment.value(QStringLiteral("type")).toInt()));
            annotation->setTranscriptionResult(JournalAnnotation::TranscriptionResult(result));
            annotation->setSegmentIndex(qint64(segment.value(QStringLiteral("segmentIndex")).toDouble()));
            annotation->setSymbol(JournalAnnotation::Record);
        }
        annotation->setText(texts.join(QStringLiteral("\n\n")));
        m_annotations->add(annotation);
        return;
    }
    auto placeholder = JournalAnnotation::newShared(contactOf(kSystem, systemName));
    placeholder->setText(m_transcriptionMode == TranscriptionMode::Auto
            ? tr("Transcription in progress...")
            : tr("Ask your Administrator to activate AI transcription to receive automated text "
                 "transcriptions"));
    placeholder->setTime(m_time);
    placeholder->setType(
        m_voicemailId.isEmpty() ? JournalAnnotation::Recording : JournalAnnotation::Voicemail);
    placeholder->setSymbol(JournalAnnotation::Record);
    m_annotations->add(placeholder);
}

void JournalEntry::readLabels(const QString& json)
{
    m_labels->clear();
    for (const LabelPtr& label : JournalJson::labelsFromText(json))
        m_labels->addLabel(label);
}

void JournalEntry::setVoicemailId(const QString& v)
{
    m_voicemailId = v;
    if (!m_voicemail && !v.isEmpty())
        m_voicemail = new VoicemailEntry(v, this);
}

PhonecallChain* JournalEntry::callChain() const
{
    return m_callChain.data();
}

recording::Recordings* JournalEntry::recordings() const
{
    return m_recordings.data();
}

void JournalEntry::initEntry()
{
    if (!m_record.isEmpty() && !m_callChain) {
        m_callChain = new PhonecallChain(this);
        m_callChain->setChainId(NameUtils::recordToChainId(m_record));
        m_callChain->setRecordId(NameUtils::recordToPhonecallRecordId(m_record));
    }
    if (!m_recordId.isEmpty() && !m_recordings)
        m_recordings = new recording::Recordings(m_recordId, this);
}

void JournalEntry::adoptVoicemailOf(JournalEntry* older)
{
    if (!older || older == this || !older->m_voicemail || older->m_voicemailId != m_voicemailId)
        return;
    delete m_voicemail;
    m_voicemail = std::exchange(older->m_voicemail, nullptr);
    m_voicemail->setParent(this);
}

void JournalEntry::adoptDetailsOf(JournalEntry* older)
{
    if (!older || older == this)
        return;
    adoptVoicemailOf(older);
    if (older->m_callChain && older->m_record == m_record) {
        delete m_callChain.data();
        m_callChain = std::exchange(older->m_callChain, nullptr);
        m_callChain->setParent(this);
    }
    if (older->m_recordings && older->m_recordId == m_recordId) {
        delete m_recordings.data();
        m_recordings = std::exchange(older->m_recordings, nullptr);
        m_recordings->setParent(this);
    }
    if (!m_phonebookEntry && older->m_phonebookEntry)
        m_phonebookEntry = older->m_phonebookEntry;
}

void JournalEntry::setPhonebookEntry(const PhonebookEntryQmlProxy& entry)
{
    m_phonebookEntry = entry.shared();
    Q_EMIT phonebookEntryChanged();
}

void JournalEntry::setHandled(int handled)
{
    if (m_handled == handled)
        return;
    m_handled = handled;
    Q_EMIT handledChanged();
}

void JournalEntry::setAnnotatable(bool annotatable)
{
    if (m_annotatable == annotatable)
        return;
    m_annotatable = annotatable;
    Q_EMIT annotatableChanged();
}

void JournalEntry::setLastSymbol(JournalAnnotation::NoteSymbol symbol)
{
    if (m_lastSymbol == symbol)
        return;
    m_lastSymbol = symbol;
    Q_EMIT lastSymbolChanged();
}

void JournalEntry::setTranscriptionMode(int mode)
{
    m_transcriptionMode = TranscriptionMode(mode);
    m_transcriptionResult = m_transcriptionMode == TranscriptionMode::Auto ? TranscriptionResult::InProgress
                                                                           : TranscriptionResult::None;
    Q_EMIT transcriptionModeChanged();
    Q_EMIT transcriptionResultChanged();
}

void JournalEntry::setTranscriptionResult(TranscriptionResult result)
{
    m_transcriptionResult = result;
    Q_EMIT transcriptionResultChanged();
}

JournalEntry::JournalType JournalEntry::type() const
{
    const auto result = Result(m_result);
    const auto details = ResultDetails(m_resultDetails);
    if (m_inbound) {
        if (result == Result::NoAnswer) {
            if (details == ResultDetails::NoAnswerCompletedElsewhere || m_cce)
                return JournalType::InboundElsewhere;
            if (details == ResultDetails::Pickup)
                return JournalType::InboundPickedUp;
            return JournalType::InboundFailed;
        }
        if (details == ResultDetails::TransferredByCallerDetails
            || details == ResultDetails::TransferredByCalleeDetails)
            return JournalType::InboundRedirected;
        if (details == ResultDetails::Pickup)
            return JournalType::InboundPickedUp;
        if (m_cce)
            return JournalType::InboundElsewhere;
        return JournalType::Inbound;
    }
    if (result == Result::NoAnswer)
        return JournalType::OutboundFailed;
    if (Via(m_via) == Via::Transfer && ViaDetails(m_viaDetails) != ViaDetails::TransferredByCallee)
        return JournalType::OutboundRedirected;
    if (result == Result::Transfer)
        return JournalType::OutboundRedirected;
    return JournalType::Outbound;
}

QString JournalEntry::typeText() const
{
    switch (type()) {
    case JournalType::InboundFailed:
        return tr("Missed");
    case JournalType::Inbound:
        return tr("Incoming");
    case JournalType::OutboundFailed:
        return tr("Not reached");
    case JournalType::Outbound:
        return tr("Outgoing");
    case JournalType::InboundRedirected:
    case JournalType::OutboundRedirected:
        return tr("Transferred");
    case JournalType::InboundElsewhere:
        return tr("Answered elsewhere");
    case JournalType::InboundPickedUp:
        return tr("Picked up");
    }
    return {};
}

QString JournalEntry::otherParty() const
{
    if (!m_displayName.isEmpty())
        return m_displayName;
    if (!m_number.isEmpty())
        return m_number;
    return m_targetContact ? m_targetContact->fullName() : QString();
}

QString JournalEntry::targetFullName() const
{
    return m_targetContact ? m_targetContact->fullName() : m_target;
}

bool JournalEntry::aiCall() const
{
    return !m_target.isEmpty() && m_target.contains(QLatin1String("aiagents/aiagent-"));
}

bool JournalEntry::isTeamJournalEntry() const
{
    return m_source.startsWith(QLatin1String("queues/queue-"))
        || m_target.startsWith(QLatin1String("queues/queue-"));
}

bool JournalEntry::isFax() const
{
    return Via(m_via) == Via::Fax;
}

bool JournalEntry::isGroup() const
{
    return NameUtils::isGroupName(m_target);
}

bool JournalEntry::answeredByVoicemailbox() const
{
    return ResultDetails(m_resultDetails) == ResultDetails::HangupVoicemail;
}

bool JournalEntry::hasLabels() const
{
    return m_labels && m_labels->count() > 0;
}

bool JournalEntry::hasAnnotations() const
{
    return m_annotations && !m_annotations->isEmpty();
}

bool JournalEntry::hasNotesWithText() const
{
    if (!m_annotations)
        return false;
    for (const JournalAnnotationPtr& annotation : m_annotations->allAnnotations()) {
        if (annotation->type() == JournalAnnotation::TypeNote && !annotation->text().trimmed().isEmpty())
            return true;
    }
    return false;
}

JournalAnnotationPtr JournalEntry::lastNote() const
{
    if (!m_annotations)
        return {};
    for (const JournalAnnotationPtr& annotation : m_annotations->allAnnotations()) {
        if (annotation->symbol() != JournalAnnotation::None)
            return annotation;
    }
    return {};
}

JournalAnnotation::NoteSymbol JournalEntry::lastNoteSymbol() const
{
    const JournalAnnotationPtr note = lastNote();
    return note ? note->symbol() : JournalAnnotation::None;
}

JournalAnnotation::TranscriptionType JournalEntry::lastNoteType() const
{
    const JournalAnnotationPtr note = lastNote();
    return note ? note->type() : JournalAnnotation::NotSet;
}

QString JournalEntry::lastNoteText() const
{
    const JournalAnnotationPtr note = lastNote();
    return note ? note->text() : QString();
}

QString JournalEntry::formattedNumber() const
{
    return util::formatNumber(m_number).formatted;
}

QString JournalEntry::formattedNumberAndLocation() const
{
    return util::formatNumber(m_number).displayFormatted();
}

namespace {

// A time as the user's language writes it.
QString timeText(const QDateTime& time)
{
    return QLocale().toString(time, QLocale::ShortFormat);
}

// Line ends as CR LF, then percent-encoded as UTF-8 with only the unreserved characters kept.
QString encodeForMail(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

QString JournalEntry::annotationsAsString() const
{
    if (!m_annotations || m_annotations->isEmpty())
        return QString();
    QString text;
    for (const JournalAnnotationPtr& annotation : m_annotations->allAnnotations()) {
        const QString author
            = annotation->author() ? annotation->author()->fullName() : QObject::tr("Unknown");
        text += tr("%1 wrote at %2:\n%3").arg(author, timeText(annotation->time()), annotation->text())
            + QStringLiteral(" \n \n");
    }
    return text;
}

QString JournalEntry::detailsBlock(const QString& name) const
{
    const QString labels
        = hasLabels() ? m_labels->toStringList().join(QStringLiteral("; ")) : tr("There are no labels yet");
    const QString notes = hasAnnotations() ? annotationsAsString() : tr("There are no notes yet");
    return QStringList({ tr("Name: %1").arg(name), tr("Phone number: %1").arg(formattedNumber()),
                           tr("Date / Time: %1").arg(timeText(m_time)),
                           tr("Duration: %1").arg(formatDuration(quint64(qMax(m_duration, 0)))),
                           tr("Labels: \n%1").arg(labels), QString(), tr("Notes:"), notes })
        .join(QLatin1Char('\n'));
}

QString JournalEntry::getDetails() const
{
    return detailsBlock(m_displayName);
}

QString JournalEntry::generateEmail(const QString& sharedBy) const
{
    const QString name = m_displayName.isEmpty() || m_displayName == QLatin1String("System call")
        ? formattedNumberAndLocation()
        : m_displayName;
    const QString subject = isFax() ? tr("%1 shared information about the fax with %2").arg(sharedBy, name)
                                    : tr("%1 shared information about the call with %2").arg(sharedBy, name);
    const QString body = detailsBlock(name) + QLatin1Char('\n');
    QStringList parameters;
    if (!subject.isEmpty())
        parameters << QStringLiteral("subject=%1").arg(encodeForMail(subject));
    if (!body.isEmpty())
        parameters << QStringLiteral("body=%1").arg(encodeForMail(body));
    if (parameters.isEmpty())
        return QStringLiteral("mailto:");
    return QStringLiteral("mailto:?%1").arg(parameters.join(QLatin1Char('&')));
}

QString JournalEntry::getNotificationMessage() const
{
    const QString text = m_displayName.isEmpty()
        ? formattedNumberAndLocation()
        : QStringLiteral("%1 (%2)").arg(m_displayName, formattedNumberAndLocation());
    return isTeamJournalEntry() ? QStringLiteral("%1: %2").arg(m_teamName, text) : text;
}

} // namespace data
