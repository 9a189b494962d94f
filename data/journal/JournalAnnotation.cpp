#include "data/journal/JournalAnnotation.h"

#include "data/roster/Contact.h"
#include "util/SharedPointerParent.h"

#include <QLocale>

namespace data {

JournalAnnotation::JournalAnnotation() = default;

JournalAnnotation::~JournalAnnotation() = default;

QSharedPointer<JournalAnnotation> JournalAnnotation::newShared(const QSharedPointer<Contact>& author)
{
    QSharedPointer<JournalAnnotation> annotation(new JournalAnnotation);
    annotation->setParent(util::qvSharedPointerHolder());
    annotation->m_author = author;
    return annotation;
}

void JournalAnnotation::setEventId(const QString& eventId)
{
    if (m_eventId == eventId)
        return;
    m_eventId = eventId;
    Q_EMIT eventIdChanged();
}

void JournalAnnotation::setAuthor(const QSharedPointer<Contact>& author)
{
    if (m_author == author)
        return;
    m_author = author;
    Q_EMIT authorChanged();
}

QString JournalAnnotation::authorName() const
{
    return m_author ? m_author->fullName() : QString();
}

void JournalAnnotation::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}

void JournalAnnotation::setType(TranscriptionType type)
{
    if (m_type == type)
        return;
    m_type = type;
    Q_EMIT typeChanged();
}

void JournalAnnotation::setSymbol(NoteSymbol symbol)
{
    if (m_symbol == symbol)
        return;
    m_symbol = symbol;
    Q_EMIT symbolChanged();
}

void JournalAnnotation::setTime(const QDateTime& time)
{
    if (m_time == time)
        return;
    m_time = time;
    Q_EMIT timeChanged();
}

void JournalAnnotation::setHandled(quint64 handled)
{
    if (m_handled == handled)
        return;
    m_handled = handled;
    Q_EMIT handledChanged();
}

void JournalAnnotation::setSegmentIndex(qint64 index)
{
    if (m_segmentIndex == index)
        return;
    m_segmentIndex = index;
    Q_EMIT segmentIndexChanged();
}

void JournalAnnotation::setTranscriptionResult(TranscriptionResult result)
{
    if (m_transcriptionResult == result)
        return;
    m_transcriptionResult = result;
    Q_EMIT transcriptionResultChanged();
}

QString JournalAnnotation::toString() const
{
    const QString author = m_author ? m_author->fullName() : tr("Unknown");
    return tr("%1 wrote (%2)\n%3").arg(author, QLocale().toString(m_time, QLocale::ShortFormat), m_text);
}

} // namespace data
