#pragma once

#include "data/chat/EmojiReaction.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QSqlRecord;

namespace data {

class SignedInUser;
class Contact;

// One item of a chat: a text, a file, a member joining or leaving a group, a call of the history
// shown between the texts, or an operation written offline that still waits to be sent. Built from
// a row of the chat store's queries (fromRecord) or by the chat service for what it sends and
// receives. Held by shared pointers; the list models hand out parentless copies.
class ChatMessage : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/roster/Contact.h")
    Q_PROPERTY(qint64 id READ id NOTIFY idChanged FINAL)
    Q_PROPERTY(QString eventId READ eventId NOTIFY eventIdChanged FINAL)
    Q_PROPERTY(QString body READ body NOTIFY bodyChanged FINAL)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged FINAL)
    Q_PROPERTY(QString callDuration READ callDuration NOTIFY callDurationChanged FINAL)
    Q_PROPERTY(QDateTime time READ dateTime NOTIFY timeChanged FINAL)
    Q_PROPERTY(MarkerEnum marker READ marker NOTIFY markerChanged FINAL)
    Q_PROPERTY(data::Contact* sender READ senderPointer NOTIFY senderChanged FINAL)
    Q_PROPERTY(data::Contact* receiver READ receiverPointer NOTIFY receiverChanged FINAL)
    Q_PROPERTY(QString participantName READ participantName NOTIFY participantNameChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged FINAL)
    Q_PROPERTY(QString previewImage READ previewImage NOTIFY previewImageChanged FINAL)
    Q_PROPERTY(QByteArray thumbnailImage READ thumbnailImage NOTIFY thumbnailImageChanged FINAL)
    Q_PROPERTY(QString localFile READ localFile NOTIFY localFileChanged FINAL)
    Q_PROPERTY(Type type READ type NOTIFY typeChanged FINAL)
    Q_PROPERTY(bool outbound READ outbound NOTIFY outboundChanged FINAL)
    Q_PROPERTY(bool isMessage READ isMessage NOTIFY typeChanged FINAL)
    Q_PROPERTY(bool isParticipantAdded READ isParticipantAdded NOTIFY typeChanged FINAL)
    Q_PROPERTY(bool isParticipantDeleted READ isParticipantDeleted NOTIFY typeChanged FINAL)
    Q_PROPERTY(bool isFileAsset READ isFileAsset NOTIFY typeChanged FINAL)
    Q_PROPERTY(bool isDeleted READ isDeleted WRITE setIsDeleted NOTIFY isDeletedChanged FINAL)
    Q_PROPERTY(bool isJournalEntry READ isJournalEntry NOTIFY typeChanged FINAL)
    Q_PROPERTY(bool isMissedCall READ isMissedCall NOTIFY typeChanged FINAL)
    Q_PROPERTY(bool isGroupMessage READ isGroupMessage NOTIFY receiverChanged FINAL)
    Q_PROPERTY(QString fileTypeIcon READ fileTypeIcon NOTIFY fileSuffixChanged FINAL)
    Q_PROPERTY(bool fileIsAvailableOffline READ fileIsAvailableOffline NOTIFY localFileChanged FINAL)
    Q_PROPERTY(QStringList reactions READ reactions NOTIFY reactionsChanged FINAL)
    Q_PROPERTY(QVariantList allReactions READ allReactions NOTIFY reactionsChanged FINAL)
    Q_PROPERTY(QString reactionsString READ reactionsString NOTIFY reactionsChanged FINAL)
    Q_PROPERTY(bool deletable READ deletable CONSTANT FINAL)
    Q_PROPERTY(bool reactionsLimitReached READ reactionsLimitReached NOTIFY reactionsChanged FINAL)
    Q_PROPERTY(QStringList quickReactionModel READ quickReactionModel NOTIFY reactionsChanged FINAL)

public:
    // Stored as chatmessage.type: the numbers are part of the stored format.
    enum Type {
        Message = 0,
        ParticipantAdded = 1,
        ParticipantDeleted = 2,
        FileAsset = 3,
        JournalEntry = 4,
        OfflineMessage = 5,
        OfflineFileAsset = 6,
        OfflineDeleteAsset = 7,
        SharedImageAsset = 8,
        DeletedMessage = 9,
        OfflineDeleteMessage = 10,
        DeletedFileAsset = 11,
        OfflineEmojiReaction = 12,
    };
    Q_ENUM(Type)

    enum MarkerEnum { Sent = 0, Received = 1, Displayed = 2, Acknowledged = 3 };
    Q_ENUM(MarkerEnum)

    // The result of a call of the history that reads as missed.
    static constexpr int NoAnswerResult = 2;
    // Texts may be deleted this long after they were written.
    static constexpr qint64 deletableSecs = 28800;

    explicit ChatMessage(QObject* parent = nullptr);
    // A parentless copy of every field, reactions included.
    explicit ChatMessage(const ChatMessage* other);
    ~ChatMessage() override;

    // The item of one query row; null for an empty record or a row whose sender or receiver is
    // unknown. The caller owns the result.
    static ChatMessage* fromRecord(const QSqlRecord& record, SignedInUser& account);

    qint64 id() const { return m_id; }
    QString eventId() const { return m_eventId; }
    QString body() const { return m_body; }
    QString fileName() const { return m_fileName; }
    QString fileSuffix() const { return m_fileSuffix; }
    QString callDuration() const { return m_callDuration; }
    QDateTime dateTime() const { return m_time; }
    MarkerEnum marker() const { return m_marker; }
    QSharedPointer<Contact> sender() const { return m_sender; }
    QSharedPointer<Contact> receiver() const { return m_receiver; }
    Contact* senderPointer() const { return m_sender.data(); }
    Contact* receiverPointer() const { return m_receiver.data(); }
    QString participantName() const;
    QString title() const;
    QString previewImage() const;
    QByteArray thumbnailImage() const { return m_thumbnailImage; }
    QString rawPreviewImage() const { return m_rawPreviewImage; }
    QString previewImageType() const { return m_previewImageType; }
    QString localFile() const { return m_localFile; }
    QString localTmpFile() const { return m_localTmpFile; }
    Type type() const { return m_type; }
    int result() const { return m_result; }
    bool outbound() const { return m_outbound; }
    bool isMessage() const { return m_type == Message; }
    bool isParticipantAdded() const { return m_type == ParticipantAdded; }
    bool isParticipantDeleted() const { return m_type == ParticipantDeleted; }
    bool isFileAsset() const { return m_type == FileAsset; }
    bool isDeleted() const { return m_isDeleted; }
    bool isJournalEntry() const { return m_type == JournalEntry; }
    bool isMissedCall() const { return m_result == NoAnswerResult; }
    bool isGroupMessage() const { return m_isGroupMessage; }
    QString fileTypeIcon() const;
    bool fileIsAvailableOffline() const { return !m_localFile.isEmpty(); }
    QList<EmojiReaction> reactionsList() const { return m_reactionsList; }
    QStringList reactions() const { return m_reactions; }
    QVariantList allReactions() const { return m_allReactions; }
    QString reactionsString() const { return m_reactionsString; }
    bool reactionsLimitReached() const { return m_reactionsLimitReached; }
    QStringList quickReactionModel() const;
    bool deletable() const;
    // The list holds a reaction of that text from the very same sender object.
    bool containsReaction(const EmojiReaction& reaction) const;

    void setBody(const QString& body);
    void setFileName(const QString& fileName);
    void setFileSuffix(const QString& suffix);
    void setCallDuration(const QString& duration);
    void setTime(const QDateTime& time);
    void setOutbound(bool outbound);
    void setId(qint64 id);
    void setEventId(const QString& eventId);
    void setIsDeleted(bool deleted);
    void setType(Type type);
    void setResult(int result);
    void setSender(const QSharedPointer<Contact>& sender);
    void setReceiver(const QSharedPointer<Contact>& receiver);
    void setRawPreviewImage(const QString& preview);
    void setPreviewImageType(const QString& type) { m_previewImageType = type; }
    void setThumbnailImage(const QByteArray& thumbnail);
    void setLocalFile(const QString& path);
    void setLocalTmpFile(const QString& path) { m_localTmpFile = path; }
    // Raises the marker (never lowers it); always signals.
    void setMarker(MarkerEnum marker);
    void setReactionsList(const QList<EmojiReaction>& reactions);
    // A JSON array of {"emoji", "sender"} objects.
    void setReactionsFromJSON(const QString& json, SignedInUser& account);

public Q_SLOTS:
    void calculateReactions();

Q_SIGNALS:
    void markerChanged();
    void previewImageChanged();
    void thumbnailImageChanged();
    void localFileChanged();
    void bodyChanged();
    void timeChanged();
    void outboundChanged();
    void fileNameChanged();
    void fileSuffixChanged();
    void callDurationChanged();
    void idChanged();
    void isDeletedChanged();
    void eventIdChanged();
    void typeChanged();
    void resultChanged();
    void senderChanged();
    void receiverChanged();
    void participantNameChanged();
    void titleChanged();
    void emojiReactionsChanged();
    void reactionsChanged();

private:
    // The account itself for its own name, else the roster entry of that name; null when none.
    static QSharedPointer<Contact> resolve(const QString& name, SignedInUser& account);
    void readContent(const QString& content, SignedInUser& account);

    MarkerEnum m_marker = Sent;
    QString m_body;
    QString m_fileName;
    QString m_fileSuffix;
    QString m_callDuration;
    qint64 m_id = -1;
    QString m_eventId;
    QDateTime m_time;
    bool m_outbound = false;
    bool m_isGroupMessage = false;
    QSharedPointer<Contact> m_sender;
    QSharedPointer<Contact> m_receiver;
    // The parties' renames, which rename the title.
    QMetaObject::Connection m_senderName;
    QMetaObject::Connection m_receiverName;
    Type m_type = Message;
    int m_result = 0;
    QByteArray m_thumbnailImage;
    QString m_rawPreviewImage;
    QString m_previewImageType;
    QString m_localFile;
    bool m_isDeleted = false;
    QString m_localTmpFile;
    QList<EmojiReaction> m_reactionsList;
    QStringList m_reactions;
    QVariantList m_allReactions;
    QString m_reactionsString;
    bool m_reactionsLimitReached = false;
};

using ChatMessagePtr = QSharedPointer<ChatMessage>;

// The value through which the views hold a message.
class ChatMessageQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::ChatMessage* item READ item CONSTANT FINAL)

public:
    ChatMessageQmlProxy() = default;
    explicit ChatMessageQmlProxy(const ChatMessagePtr& message)
        : m_message(message)
    { }
    ChatMessage* item() const { return m_message.data(); }

private:
    ChatMessagePtr m_message;
};

} // namespace data

Q_DECLARE_METATYPE(data::ChatMessageQmlProxy)
