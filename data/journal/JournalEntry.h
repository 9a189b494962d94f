#pragma once

#include "data/journal/JournalAnnotation.h"
#include "data/journal/JournalAnnotationListModel.h"
#include "data/label/LabelListModel.h"
#include "data/phonebook/PhonebookEntry.h"
#include "data/roster/Contact.h"

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

class QSqlRecord;

namespace data {

class SignedInUser;
class JournalAnnotationListModel;
class LabelListModel;
class PhonecallChain;
class VoicemailEntry;

namespace recording {
class Recordings;
}

// One entry of the call history: a call of the user or of one of the user's teams (or a WhatsApp
// conversation shown among them), with its parties, outcome, time, notes, labels and read state.
// Always held by a shared pointer; made from a journal event by the journal service or from a row
// of the journal queries by fromRecord().
class JournalEntry : public QObject
{
    Q_OBJECT
    // Several enumerations share value names (NoAnswer, Transfer, Pickup): the views name them by
    // their enumeration, JournalEntry.JournalType.Outbound.
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
    Q_MOC_INCLUDE("data/journal/JournalAnnotationListModel.h")
    Q_MOC_INCLUDE("data/label/LabelListModel.h")
    Q_MOC_INCLUDE("data/journal/VoicemailEntry.h")
    Q_MOC_INCLUDE("data/journal/PhonecallChain.h")
    Q_MOC_INCLUDE("data/recording/Recordings.h")
    Q_PROPERTY(int id READ id CONSTANT FINAL)
    Q_PROPERTY(QString name READ name CONSTANT FINAL)
    Q_PROPERTY(QString displayName READ displayName CONSTANT FINAL)
    Q_PROPERTY(QString otherParty READ otherParty CONSTANT FINAL)
    Q_PROPERTY(QString target READ target CONSTANT FINAL)
    Q_PROPERTY(QString source READ source CONSTANT FINAL)
    Q_PROPERTY(QString number READ number CONSTANT FINAL)
    Q_PROPERTY(QString formattedNumberAndLocation READ formattedNumberAndLocation CONSTANT FINAL)
    Q_PROPERTY(data::ContactQmlProxy targetProxy READ targetContactProxy CONSTANT FINAL)
    Q_PROPERTY(bool inbound READ inbound CONSTANT FINAL)
    Q_PROPERTY(bool internal READ internal CONSTANT FINAL)
    Q_PROPERTY(QDateTime time READ time CONSTANT FINAL)
    Q_PROPERTY(int duration READ duration CONSTANT FINAL)
    Q_PROPERTY(QString recordId READ recordId CONSTANT FINAL)
    Q_PROPERTY(QString record READ record CONSTANT FINAL)
    Q_PROPERTY(QString voicemailId READ voicemailId CONSTANT FINAL)
    Q_PROPERTY(data::VoicemailEntry* voicemailEntry READ voicemailEntry CONSTANT FINAL)
    Q_PROPERTY(data::PhonecallChain* callChain READ callChain CONSTANT FINAL)
    Q_PROPERTY(data::recording::Recordings* recordings READ recordings CONSTANT FINAL)
    Q_PROPERTY(JournalType type READ type CONSTANT FINAL)
    Q_PROPERTY(ViaDetails viaDetails READ viaDetailsValue CONSTANT FINAL)
    Q_PROPERTY(ResultDetails resultDetails READ resultDetailsValue CONSTANT FINAL)
    Q_PROPERTY(QString typeText READ typeText CONSTANT FINAL)
    Q_PROPERTY(data::LabelListModel* labelListPtr READ labelListPtr CONSTANT FINAL)
    Q_PROPERTY(
        data::JournalAnnotationListModel* journalAnnotationList READ journalAnnotationList CONSTANT FINAL)
    Q_PROPERTY(bool isSystemCall READ isSystemCall CONSTANT FINAL)
    Q_PROPERTY(bool callCompletedElsewhere READ callCompletedElsewhere CONSTANT FINAL)
    Q_PROPERTY(bool isTeamJournalEntry READ isTeamJournalEntry CONSTANT FINAL)
    Q_PROPERTY(QString teamName READ teamName CONSTANT FINAL)
    Q_PROPERTY(QString teamAvatarId READ teamAvatarId CONSTANT FINAL)
    Q_PROPERTY(bool isGroup READ isGroup CONSTANT FINAL)
    Q_PROPERTY(bool isOwnTarget READ isOwnTarget CONSTANT FINAL)
    Q_PROPERTY(QString targetFullName READ targetFullName CONSTANT FINAL)
    Q_PROPERTY(bool isFax READ isFax CONSTANT FINAL)
    Q_PROPERTY(bool answeredByVoicemailbox READ answeredByVoicemailbox CONSTANT FINAL)
    Q_PROPERTY(bool annotatable READ annotatable NOTIFY annotatableChanged FINAL)
    Q_PROPERTY(int handled READ handled NOTIFY handledChanged FINAL)
    Q_PROPERTY(QString lastNoteText READ lastNoteText NOTIFY annotationsChanged FINAL)
    Q_PROPERTY(bool aiCall READ aiCall CONSTANT FINAL)
    Q_PROPERTY(data::JournalAnnotation::NoteSymbol lastSymbol READ lastSymbol NOTIFY lastSymbolChanged FINAL)
    Q_PROPERTY(SourceType sourceType READ sourceType CONSTANT FINAL)
    Q_PROPERTY(QString whatsappMessage READ whatsappMessage CONSTANT FINAL)
    Q_PROPERTY(
        TranscriptionMode transcriptionMode READ transcriptionMode NOTIFY transcriptionModeChanged FINAL)
    Q_PROPERTY(TranscriptionResult transcriptionResult READ transcriptionResult WRITE setTranscriptionResult
            NOTIFY transcriptionResultChanged FINAL)
    Q_PROPERTY(data::PhonebookEntryQmlProxy phonebookEntry READ phonebookEntryProxy NOTIFY
            phonebookEntryChanged FINAL)

public:
    enum class SourceType { Call = 0, Whatsapp = 1 };
    Q_ENUM(SourceType)
    enum class JournalType {
        InboundFailed = 0,
        Inbound = 1,
        OutboundFailed = 2,
        Outbound = 3,
        InboundRedirected = 4,
        OutboundRedirected = 5,
        InboundElsewhere = 6,
        InboundPickedUp = 7,
    };
    Q_ENUM(JournalType)
    enum class Via { Unknown = 0, NoAnswer = 1, Transfer = 2, Queue = 3, Fax = 4 };
    Q_ENUM(Via)
    enum class ViaDetails {
        Unknown = 0,
        TransferredByCaller = 1,
        TransferredByCallee = 2,
        TransferredByAction = 3,
        QueueCaller = 4,
        QueueAgent = 5,
        Pickup = 6,
        TransferredAttended = 7,
        QueueAgentOutbound = 8,
    };
    Q_ENUM(ViaDetails)
    enum class Result { Unknown = 0, Hangup = 1, NoAnswer = 2, Transfer = 3 };
    Q_ENUM(Result)
    enum class ResultDetails {
        Unknown = 0,
        HangupVoicemail = 1,
        TransferredByCallerDetails = 2,
        TransferredByCalleeDetails = 3,
        NoAnswerCallerAbandoned = 4,
        NoAnswerCompletedElsewhere = 5,
        NoAnswerTimeout = 6,
        Pickup = 7,
        ReasonQueueCaller = 8,
        ReasonQueueAgent = 9,
        NoAnswerDisabledDevices = 10,
        HangupAiAgent = 11,
    };
    Q_ENUM(ResultDetails)
    enum class TranscriptionMode { Unknown = 0, Off = 1, Auto = 2 };
    Q_ENUM(TranscriptionMode)
    enum class TranscriptionResult { Unknown = 0, None = 1, InProgress = 2, Failure = 3, Success = 4 };
    Q_ENUM(TranscriptionResult)

    JournalEntry();
    ~JournalEntry() override;

    static QSharedPointer<JournalEntry> newShared();
    // An entry from a row of the journal queries; null for an empty record.
    static QSharedPointer<JournalEntry> fromRecord(const QSqlRecord& record, data::SignedInUser* account);

    int id() const { return 0; }
    QString name() const { return m_name; }
    void setName(const QString& v) { m_name = v; }
    QString source() const { return m_source; }
    void setSource(const QString& v) { m_source = v; }
    QString target() const { return m_target; }
    void setTarget(const QString& v) { m_target = v; }
    QSharedPointer<Contact> targetContact() const { return m_targetContact; }
    ContactQmlProxy targetContactProxy() const { return ContactQmlProxy(m_targetContact); }
    void setTargetContact(const QSharedPointer<Contact>& v) { m_targetContact = v; }
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString& v) { m_displayName = v; }
    QString number() const { return m_number; }
    void setNumber(const QString& v) { m_number = v; }
    Q_INVOKABLE QString phoneNumber() const { return m_number; }
    Q_INVOKABLE QString prefix() const { return m_prefix; }
    void setPrefix(const QString& v) { m_prefix = v; }
    QString record() const { return m_record; }
    void setRecord(const QString& v) { m_record = v; }
    QString recordId() const { return m_recordId; }
    void setRecordId(const QString& v) { m_recordId = v; }
    QString voicemailId() const { return m_voicemailId; }
    // An entry with a voicemail id owns its voicemail message.
    void setVoicemailId(const QString& v);
    VoicemailEntry* voicemailEntry() const { return m_voicemail; }
    bool hasVoicemailEntry() const { return m_voicemail != nullptr; }
    // The hops of the entry's call ("record" names the chain and the entry's own hop in it); null
    // while the entry has no record name or before initEntry().
    PhonecallChain* callChain() const;
    // The recorded files of the call; null while the entry has no record id or before initEntry().
    recording::Recordings* recordings() const;
    // Makes the call chain and the recordings that the record name and record id call for; an
    // entry read from the journal's rows gets them at once. Repeated, it makes nothing twice.
    void initEntry();
    // Takes over the voicemail of an older copy of this entry (same voicemail id), so that its
    // fetched details, its play state and the wiring to it stay when the entry is read again.
    void adoptVoicemailOf(JournalEntry* older);
    // The same for everything the details fetched: the voicemail, the call chain of the same
    // record name, the recordings of the same record id and the other party's phonebook entry.
    void adoptDetailsOf(JournalEntry* older);
    QString teamName() const { return m_teamName; }
    void setTeamName(const QString& v) { m_teamName = v; }
    QString teamAvatarId() const { return m_teamAvatarId; }
    void setTeamAvatarId(const QString& v) { m_teamAvatarId = v; }
    QString whatsappMessage() const { return m_whatsappMessage; }
    void setWhatsappMessage(const QString& v) { m_whatsappMessage = v; }
    bool inbound() const { return m_inbound; }
    void setInbound(bool v) { m_inbound = v; }
    bool internal() const { return m_internal; }
    void setInternal(bool v) { m_internal = v; }
    bool isSystemCall() const { return m_isSystemCall; }
    void setIsSystemCall(bool v) { m_isSystemCall = v; }
    bool callCompletedElsewhere() const { return m_cce; }
    void setCallCompletedElsewhere(bool v) { m_cce = v; }
    bool isOwnTarget() const { return m_isOwnTarget; }
    void setisOwnTarget(const bool& v) { m_isOwnTarget = v; }
    QDateTime time() const { return m_time; }
    void setTime(const QDateTime& v) { m_time = v; }
    int timeNanos() const { return m_timeNanos; }
    void setTimeNanos(const int& v) { m_timeNanos = v; }
    int timestamp() const { return m_timestamp; }
    void setTimestamp(const int& v) { m_timestamp = v; }
    int duration() const { return m_duration; }
    void setDuration(int v) { m_duration = v; }
    int connected() const { return m_connected; }
    void setConnected(int v) { m_connected = v; }
    int result() const { return m_result; }
    void setResult(int v) { m_result = v; }
    int resultDetails() const { return m_resultDetails; }
    ResultDetails resultDetailsValue() const { return ResultDetails(m_resultDetails); }
    void setResultDetails(int v) { m_resultDetails = v; }
    int via() const { return m_via; }
    void setVia(int v) { m_via = v; }
    int viaDetails() const { return m_viaDetails; }
    int getViaDetails() const { return m_viaDetails; }
    ViaDetails viaDetailsValue() const { return ViaDetails(m_viaDetails); }
    void setViaDetails(int v) { m_viaDetails = v; }
    SourceType sourceType() const { return m_sourceType; }
    void setSourceType(const SourceType& v) { m_sourceType = v; }

    int handled() const { return m_handled; }
    void setHandled(int handled);
    bool annotatable() const { return m_annotatable; }
    void setAnnotatable(bool annotatable);
    JournalAnnotation::NoteSymbol lastSymbol() const { return m_lastSymbol; }
    void setLastSymbol(JournalAnnotation::NoteSymbol symbol);
    TranscriptionMode transcriptionMode() const { return m_transcriptionMode; }
    void setTranscriptionMode(int mode);
    TranscriptionResult transcriptionResult() const { return m_transcriptionResult; }
    void setTranscriptionResult(TranscriptionResult result);

    LabelListModel* labelListPtr() const { return m_labels.data(); }
    QPointer<LabelListModel> labelList() const { return m_labels; }
    JournalAnnotationListModel* journalAnnotationList() const { return m_annotations.data(); }
    // The other party's phonebook entry, fetched with the entry's details; empty until then.
    PhonebookEntryQmlProxy phonebookEntryProxy() const { return PhonebookEntryQmlProxy(m_phonebookEntry); }
    void setPhonebookEntry(const PhonebookEntryQmlProxy& entry);

    // Derived views.
    JournalType type() const;
    // The type as a short text for the lists ("Missed", "Outgoing" ...).
    QString typeText() const;
    // The other party as shown: display name, else the team's agent or the number.
    QString otherParty() const;
    // The target's full name, or its resource name while the roster does not know it.
    QString targetFullName() const;
    bool aiCall() const;
    bool isTeamJournalEntry() const;
    bool isFax() const;
    // The other party is a chat group.
    bool isGroup() const;
    bool answeredByVoicemailbox() const;
    bool hasLabels() const;
    bool hasAnnotations() const;
    bool hasNotesWithText() const;
    JournalAnnotation::NoteSymbol lastNoteSymbol() const;
    Q_INVOKABLE data::JournalAnnotation::TranscriptionType lastNoteType() const;
    QString lastNoteText() const;
    // The number for display, and with the place or network it belongs to.
    Q_INVOKABLE QString formattedNumber() const;
    QString formattedNumberAndLocation() const;

    // Texts for the user. All notes and annotations, newest first, each "<author> wrote at <time>:"
    // and its text; a null text when there are none.
    QString annotationsAsString() const;
    // The details block that the views copy or forward through chat.
    Q_INVOKABLE QString getDetails() const;
    // A "mailto:" link with the details as subject and body, shared by the named user.
    Q_INVOKABLE QString generateEmail(const QString& sharedBy = QString()) const;
    // The one-line text of a notification.
    QString getNotificationMessage() const;

Q_SIGNALS:
    void annotationsChanged();
    void handledChanged();
    void annotatableChanged();
    void transcriptionModeChanged();
    void transcriptionResultChanged();
    void lastSymbolChanged();
    // The details view asks for the document of a received fax; the file transfer service
    // fetches it for the selected entry.
    void doDownloadFax();
    void phonebookEntryChanged();

private:
    JournalAnnotationPtr lastNote() const;
    // The eight lines of the details under that name.
    QString detailsBlock(const QString& name) const;
    void readAnnotations(const QString& json, data::SignedInUser* account);
    void readLabels(const QString& json);

    QString m_name;
    QString m_source;
    QString m_target;
    QSharedPointer<Contact> m_targetContact;
    QString m_displayName;
    QString m_number;
    QString m_prefix;
    QString m_record;
    QString m_recordId;
    QString m_voicemailId;
    QString m_teamName;
    QString m_teamAvatarId;
    QString m_whatsappMessage;
    bool m_inbound = false;
    bool m_internal = false;
    bool m_isSystemCall = false;
    bool m_cce = false;
    bool m_isOwnTarget = false;
    bool m_annotatable = false;
    QDateTime m_time;
    int m_timeNanos = 0;
    int m_timestamp = 0;
    int m_duration = 0;
    int m_connected = 0;
    int m_result = 0;
    int m_resultDetails = 0;
    int m_via = 0;
    int m_viaDetails = 0;
    int m_handled = 0;
    SourceType m_sourceType = SourceType::Call;
    JournalAnnotation::NoteSymbol m_lastSymbol = JournalAnnotation::None;
    TranscriptionMode m_transcriptionMode = TranscriptionMode::Unknown;
    TranscriptionResult m_transcriptionResult = TranscriptionResult::Unknown;
    QPointer<LabelListModel> m_labels;
    QPointer<JournalAnnotationListModel> m_annotations;
    VoicemailEntry* m_voicemail = nullptr;
    QPointer<PhonecallChain> m_callChain;
    QPointer<recording::Recordings> m_recordings;
    PhonebookEntryPtr m_phonebookEntry;
};

using JournalEntryPtr = QSharedPointer<JournalEntry>;

// Hands an entry to QML as a copyable value; an empty proxy gives a null item.
class JournalEntryQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::JournalEntry* item READ item CONSTANT FINAL)

public:
    JournalEntryQmlProxy() = default;
    JournalEntryQmlProxy(const JournalEntryPtr& item)
        : m_item(item)
    { }
    JournalEntry* item() const { return m_item.data(); }
    JournalEntryPtr shared() const { return m_item; }

private:
    JournalEntryPtr m_item;
};

} // namespace data

Q_DECLARE_METATYPE(data::JournalEntryQmlProxy)
Q_DECLARE_METATYPE(QSharedPointer<data::JournalEntry>)
