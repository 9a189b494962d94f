#pragma once

#include "data/roster/Contact.h"

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace data {

// A note, a system annotation, a read mark or a transcription attached to a call-history entry.
// Always held by a shared pointer (newShared); the event id is its identity within one entry.
class JournalAnnotation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(data::ContactQmlProxy author READ authorProxy NOTIFY authorChanged FINAL)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(NoteSymbol symbol READ symbol WRITE setSymbol NOTIFY symbolChanged FINAL)
    Q_PROPERTY(QDateTime time READ time NOTIFY timeChanged FINAL)
    Q_PROPERTY(qint64 segmentIndex READ segmentIndex WRITE setSegmentIndex NOTIFY segmentIndexChanged FINAL)
    Q_PROPERTY(TranscriptionResult transcriptionResult READ transcriptionResult WRITE setTranscriptionResult
            NOTIFY transcriptionResultChanged FINAL)
    Q_PROPERTY(TranscriptionType type READ type WRITE setType NOTIFY typeChanged FINAL)
    Q_PROPERTY(QString authorName READ authorName NOTIFY authorChanged FINAL)

public:
    enum NoteSymbol : int {
        None = 0,
        Note = 1,
        ExclamationMark = 2,
        Clock = 3,
        QuestionMark = 4,
        CheckMark = 5,
        Record = 6,
        Whatsapp = 7
    };
    Q_ENUM(NoteSymbol)
    enum TranscriptionResult {
        ResultUnknown = 0,
        ResultNone = 1,
        ResultInProgress = 2,
        ResultFailure = 3,
        ResultSuccess = 4
    };
    Q_ENUM(TranscriptionResult)
    enum TranscriptionType { NotSet = 0, Voicemail = 1, Recording = 2, TypeNote = 3, Annotation = 4 };
    Q_ENUM(TranscriptionType)

    JournalAnnotation();
    ~JournalAnnotation() override;

    static QSharedPointer<JournalAnnotation> newShared(const QSharedPointer<Contact>& author);

    QString eventId() const { return m_eventId; }
    void setEventId(const QString& eventId);
    QSharedPointer<Contact> author() const { return m_author; }
    void setAuthor(const QSharedPointer<Contact>& author);
    ContactQmlProxy authorProxy() const { return ContactQmlProxy(m_author); }
    // The author's full name, "" without author.
    QString authorName() const;
    QString text() const { return m_text; }
    void setText(const QString& text);
    TranscriptionType type() const { return m_type; }
    void setType(TranscriptionType type);
    NoteSymbol symbol() const { return m_symbol; }
    void setSymbol(NoteSymbol symbol);
    QDateTime time() const { return m_time; }
    void setTime(const QDateTime& time);
    quint64 handled() const { return m_handled; }
    void setHandled(quint64 handled);
    qint64 segmentIndex() const { return m_segmentIndex; }
    void setSegmentIndex(qint64 index);
    TranscriptionResult transcriptionResult() const { return m_transcriptionResult; }
    void setTranscriptionResult(TranscriptionResult result);

    // "<author> wrote (dd.MM.yyyy HH:mm:ss)\n<text>".
    QString toString() const;

Q_SIGNALS:
    void textChanged();
    void symbolChanged();
    void authorChanged();
    void timeChanged();
    void eventIdChanged();
    void handledChanged();
    void transcriptionResultChanged();
    void segmentIndexChanged();
    void typeChanged();

private:
    QString m_eventId;
    QSharedPointer<Contact> m_author;
    QString m_text;
    TranscriptionType m_type = NotSet;
    NoteSymbol m_symbol = None;
    QDateTime m_time;
    quint64 m_handled = 0;
    qint64 m_segmentIndex = 0;
    TranscriptionResult m_transcriptionResult = ResultUnknown;
};

using JournalAnnotationPtr = QSharedPointer<JournalAnnotation>;

// Hands an annotation to QML as a copyable value.
class JournalAnnotationQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::JournalAnnotation* item READ item CONSTANT FINAL)

public:
    JournalAnnotationQmlProxy() = default;
    JournalAnnotationQmlProxy(const JournalAnnotationPtr& item)
        : m_item(item)
    { }
    JournalAnnotation* item() const { return m_item.data(); }

private:
    JournalAnnotationPtr m_item;
};

} // namespace data

Q_DECLARE_METATYPE(data::JournalAnnotationQmlProxy)
Q_DECLARE_METATYPE(QSharedPointer<data::JournalAnnotation>)
