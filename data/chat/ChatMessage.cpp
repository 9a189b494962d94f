#include "data/chat/ChatMessage.h"

#include "data/roster/Contact.h"
#include "data/roster/NameUtils.h"
#include "data/roster/RosterList.h"
#include "data/roster/SignedInUser.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMap>
#include <QSqlRecord>

#include <algorithm>

Q_LOGGING_CATEGORY(lcChatMessage, "data.ChatMessage")

namespace data {

namespace {

const QString kGroupPrefix = QStringLiteral("groups/group-");
constexpr int kReactionLimit = 6;

QJsonObject jsonObject(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace

ChatMessage::ChatMessage(QObject* parent)
    : QObject(parent)
{
    connect(this, &ChatMessage::emojiReactionsChanged, this, &ChatMessage::calculateReactions,
        Qt::DirectConnection);
}

ChatMessage::ChatMessage(const ChatMessage* other)
    : ChatMessage(static_cast<QObject*>(nullptr))
{
    m_marker = other->m_marker;
    m_body = other->m_body;
    m_fileName = other->m_fileName;
    m_fileSuffix = other->m_fileSuffix;
    m_callDuration = other->m_callDuration;
    m_id = other->m_id;
    m_eventId = other->m_eventId;
    m_time = other->m_time;
    m_outbound = other->m_outbound;
    m_isGroupMessage = other->m_isGroupMessage;
    m_sender = other->m_sender;
    m_receiver = other->m_receiver;
    m_type = other->m_type;
    m_result = other->m_result;
    m_thumbnailImage = other->m_thumbnailImage;
    m_rawPreviewImage = other->m_rawPreviewImage;
    m_previewImageType = other->m_previewImageType;
    m_localFile = other->m_localFile;
    m_isDeleted = other->m_isDeleted;
    m_localTmpFile = other->m_localTmpFile;
    m_reactionsList = other->m_reactionsList;
    m_reactions = other->m_reactions;
    m_allReactions = other->m_allReactions;
    m_reactionsString = other->m_reactionsString;
    m_reactionsLimitReached = other->m_reactionsLimitReached;
}

ChatMessage::~ChatMessage() = default;

QSharedPointer<Contact> ChatMessage::resolve(const QString& name, SignedInUser& account)
{
    if (name.isEmpty())
        return {};
    if (name == account.name())
        return account.sharedUser();
    return account.roster()->findItem(name);
}

ChatMessage* ChatMessage::fromRecord(const QSqlRecord& record, SignedInUser& account)
{
    if (record.isEmpty())
        return nullptr;
    auto* message = new ChatMessage;
    message->setOutbound(record.value(QStringLiteral("outbound")).toBool());
    message->setId(record.value(QStringLiteral("id")).toLongLong());
    message->setType(Type(record.value(QStringLiteral("type")).toInt()));
    message->setEventId(record.value(QStringLiteral("event_id")).toString());
    message->setReactionsFromJSON(record.value(QStringLiteral("reactions")).toString(), account);
    message->readContent(record.value(QStringLiteral("content")).toString(), account);
    message->setTime(QDateTime::fromMSecsSinceEpoch(
        qint64(record.value(QStringLiteral("tmstmp")).toULongLong()), Qt::LocalTime));
    message->setResult(record.value(QStringLiteral("result")).toInt());

    const QString senderName = record.value(QStringLiteral("sender")).toString();
    const QString receiverName = record.value(QStringLiteral("receiver")).toString();
    message->setSender(resolve(senderName, account));
    message->setReceiver(resolve(receiverName, account));
    if (!message->m_sender || !message->m_receiver) {
        qCWarning(lcChatMessage) << "Sender or receiver is invalid. Sender name:" << senderName
                                 << "Receiver name:" << receiverName;
        message->deleteLater();
        return nullptr;
    }

    const quint64 own = NameUtils::eventIdToNumber(message->m_eventId);
    // A row queued here has no event of the server yet: sent, nobody can have read it.
    if (own == 0)
        return message;
    const quint64 seen = NameUtils::eventIdToNumber(record.value(QStringLiteral("seen_event_id")).toString());
    const quint64 displayed
        = NameUtils::eventIdToNumber(record.value(QStringLiteral("displayed_event_id")).toString());
    if (own <= seen)
        message->setMarker(Acknowledged);
    else if (own <= displayed)
        message->setMarker(Displayed);
    else
        message->setMarker(Received);
    return message;
}

void ChatMessage::readContent(const QString& content, SignedInUser& account)
{
    switch (m_type) {
    case Message:
    case OfflineMessage:
    case OfflineDeleteAsset:
    case DeletedMessage:
    case OfflineDeleteMessage:
    case OfflineEmojiReaction:
        setBody(content);
        setIsDeleted(jsonObject(content).value(QStringLiteral("deleted")).toBool());
        break;
    case JournalEntry:
        setCallDuration(content);
        break;
    case FileAsset:
    case OfflineFileAsset:
    case SharedImageAsset:
    case DeletedFileAsset: {
        const QJsonObject object = jsonObject(content);
        if (object.value(QStringLiteral("deleted")).toBool()) {
            setIsDeleted(true);
        } else {
            setIsDeleted(false);
            setFileName(object.value(QStringLiteral("displayName")).toString());
            setFileSuffix(QFileInfo(m_fileName).suffix());
            const QString previewType = object.value(QStringLiteral("previewFileType")).toString();
            const QString preview = object.value(QStringLiteral("preview")).toString();
            if (!previewType.isEmpty() && !preview.isEmpty()) {
                setPreviewImageType(previewType);
                setRawPreviewImage(preview);
            } else {
                setRawPreviewImage(QString());
            }
            const QByteArray thumbnail
                = QByteArray::fromBase64(object.value(QStringLiteral("thumbnail")).toString().toLatin1());
            if (!thumbnail.isEmpty())
                setThumbnailImage(thumbnail);
            const QString localFile = object.value(QStringLiteral("localFile")).toString();
            if (!localFile.isEmpty())
                setLocalFile(localFile);
        }
        if (m_type == OfflineFileAsset || m_type == SharedImageAsset)
            setLocalTmpFile(object.value(QStringLiteral("localTmpFile")).toString());
        break;
    }
    case ParticipantAdded:
    case ParticipantDeleted: {
        const QString name = jsonObject(content).value(QStringLiteral("name")).toString();
        QString display;
        if (!name.isEmpty()) {
            const QString entity = NameUtils::contactNameToName(name);
            if (entity == account.name())
                display = account.fullName();
            const QSharedPointer<RosterItem> item = account.roster()->findItem(entity);
            if (item && !item->fullName().isEmpty())
                display = item->fullName();
            if (display.isEmpty() && !name.contains(QLatin1Char('/')))
                display = name;
        }
        if (!display.isEmpty()) {
            setBody(m_type == ParticipantAdded ? tr("Participant %1 joined").arg(display)
                                               : tr("Participant %1 left").arg(display));
        } else {
            setBody(m_type == ParticipantAdded ? tr("Unknown participant joined")
                                               : tr("Unknown participant left"));
        }
        break;
    }
    }
}

QString ChatMessage::participantName() const
{
    const QSharedPointer<Contact>& partner = (m_outbound || m_isGroupMessage) ? m_receiver : m_sender;
    return partner ? partner->name() : QString();
}

QString ChatMessage::title() const
{
    if (m_isGroupMessage) {
        const QString senderName = m_sender ? m_sender->fullName() : QString();
        const QString groupName = m_receiver ? m_receiver->fullName() : QString();
        if (groupName.startsWith(QLatin1Char('@')))
            return QStringLiteral("%1%2").arg(senderName, groupName);
        return QStringLiteral("%1@%2").arg(senderName, groupName);
    }
    const QSharedPointer<Contact>& partner = m_outbound ? m_receiver : m_sender;
    const QString name = partner ? partner->fullName() : QString();
    if (m_type == FileAsset)
        return QObject::tr("%1").arg(name);
    return QObject::tr("%1 wrote").arg(name);
}

QString ChatMessage::previewImage() const
{
    if (!m_rawPreviewImage.isEmpty())
        return QStringLiteral("data:image/%1;base64,%2").arg(m_previewImageType, m_rawPreviewImage);
    if (!m_thumbnailImage.isEmpty())
        return QStringLiteral("data:image/jpg;base64,%1")
            .arg(QString::fromLatin1(m_thumbnailImage.toBase64()));
    return {};
}

QString ChatMessage::fileTypeIcon() const
{
    if (m_fileSuffix == QLatin1String("pdf"))
        return QStringLiteral("picture_as_pdf");
    if (m_fileSuffix == QLatin1String("txt"))
        return QStringLiteral("description");
    if (m_fileSuffix == QLatin1String("mp4"))
        return QStringLiteral("video_library");
    if (m_fileSuffix == QLatin1String("zip"))
        return QStringLiteral("folder_zip");
    return QStringLiteral("file_copy");
}

QStringList ChatMessage::quickReactionModel() const
{
    if (m_reactionsLimitReached)
        return m_reactions;
    return { QStringLiteral("\U0001F44D"), QStringLiteral("\u2764\uFE0F"), QStringLiteral("\U0001F602"),
        QStringLiteral("\U0001F62E"), QStringLiteral("\U0001F64F") };
}

bool ChatMessage::deletable() const
{
    if (m_type != Message && m_type != OfflineMessage)
        return true;
    return m_time.addSecs(deletableSecs) >= QDateTime::currentDateTime();
}

bool ChatMessage::containsReaction(const EmojiReaction& reaction) const
{
    return std::any_of(m_reactionsList.cbegin(), m_reactionsList.cend(), [&](const EmojiReaction& entry) {
        return entry.reaction() == reaction.reaction() && entry.sender() == reaction.sender();
    });
}

void ChatMessage::setBody(const QString& body)
{
    if (body == m_body)
        return;
    m_body = body;
    Q_EMIT bodyChanged();
}

void ChatMessage::setFileName(const QString& fileName)
{
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    Q_EMIT fileNameChanged();
}

void ChatMessage::setFileSuffix(const QString& suffix)
{
    if (suffix == m_fileSuffix)
        return;
    m_fileSuffix = suffix;
    Q_EMIT fileSuffixChanged();
}

void ChatMessage::setCallDuration(const QString& duration)
{
    if (duration == m_callDuration)
        return;
    m_callDuration = duration;
    Q_EMIT callDurationChanged();
}

void ChatMessage::setTime(const QDateTime& time)
{
    if (time == m_time)
        return;
    m_time = time;
    Q_EMIT timeChanged();
}

void ChatMessage::setOutbound(bool outbound)
{
    if (outbound == m_outbound)
        return;
    m_outbound = outbound;
    Q_EMIT outboundChanged();
    Q_EMIT titleChanged();
}

void ChatMessage::setId(qint64 id)
{
    if (id == m_id)
        return;
    m_id = id;
    Q_EMIT idChanged();
}

void ChatMessage::setEventId(const QString& eventId)
{
    if (eventId == m_eventId)
        return;
    m_eventId = eventId;
    Q_EMIT eventIdChanged();
}

void ChatMessage::setIsDeleted(bool deleted)
{
    if (deleted == m_isDeleted)
        return;
    m_isDeleted = deleted;
    Q_EMIT isDeletedChanged();
}

void ChatMessage::setType(Type type)
{
    if (type == m_type)
        return;
    m_type = type;
    Q_EMIT typeChanged();
    Q_EMIT titleChanged();
}

void ChatMessage::setResult(int result)
{
    if (result == m_result)
        return;
    m_result = result;
    Q_EMIT resultChanged();
}

void ChatMessage::setSender(const QSharedPointer<Contact>& sender)
{
    if (sender == m_sender)
        return;
    // The title names the parties: a contact whose details come after the message (right after
    // signing in) renames it, and a window that shows the title follows.
    disconnect(m_senderName);
    m_sender = sender;
    if (m_sender)
        m_senderName = connect(m_sender.data(), &Contact::fullNameChanged, this, &ChatMessage::titleChanged);
    Q_EMIT senderChanged();
    Q_EMIT titleChanged();
}

void ChatMessage::setReceiver(const QSharedPointer<Contact>& receiver)
{
    if (receiver == m_receiver)
        return;
    disconnect(m_receiverName);
    m_receiver = receiver;
    if (m_receiver)
        m_receiverName
            = connect(m_receiver.data(), &Contact::fullNameChanged, this, &ChatMessage::titleChanged);
    m_isGroupMessage = receiver && receiver->name().startsWith(kGroupPrefix);
    Q_EMIT receiverChanged();
    Q_EMIT titleChanged();
}

void ChatMessage::setRawPreviewImage(const QString& preview)
{
    if (preview == m_rawPreviewImage)
        return;
    m_rawPreviewImage = preview;
    Q_EMIT previewImageChanged();
}

void ChatMessage::setThumbnailImage(const QByteArray& thumbnail)
{
    if (thumbnail == m_thumbnailImage)
        return;
    m_thumbnailImage = thumbnail;
    Q_EMIT thumbnailImageChanged();
}

void ChatMessage::setLocalFile(const QString& path)
{
    if (path == m_localFile)
        return;
    m_localFile = path;
    Q_EMIT localFileChanged();
}

void ChatMessage::setMarker(MarkerEnum marker)
{
    if (marker > m_marker)
        m_marker = marker;
    Q_EMIT markerChanged();
}

void ChatMessage::setReactionsList(const QList<EmojiReaction>& reactions)
{
    m_reactionsList = reactions;
    Q_EMIT emojiReactionsChanged();
}

void ChatMessage::setReactionsFromJSON(const QString& json, SignedInUser& account)
{
    m_reactionsList.clear();
    const QJsonArray array = QJsonDocument::fromJson(json.toUtf8()).array();
    for (const QJsonValue& value : array) {
        const QJsonObject object = value.toObject();
        m_reactionsList.append(
            EmojiReaction(resolve(object.value(QStringLiteral("sender")).toString(), account),
                object.value(QStringLiteral("emoji")).toString()));
    }
    Q_EMIT emojiReactionsChanged();
}

void ChatMessage::calculateReactions()
{
    // An emptied list leaves the derived values as they were.
    if (m_reactionsList.isEmpty())
        return;
    QMap<QString, int> counts;
    for (const EmojiReaction& reaction : std::as_const(m_reactionsList))
        ++counts[reaction.reaction()];
    const bool repeated = std::any_of(counts.cbegin(), counts.cend(), [](int count) { return count >= 2; });
    m_reactionsLimitReached = counts.size() >= kReactionLimit;
    std::stable_sort(m_reactionsList.begin(), m_reactionsList.end(),
        [&counts](const EmojiReaction& a, const EmojiReaction& b) {
            return counts.value(a.reaction()) > counts.value(b.reaction());
        });
    m_allReactions.clear();
    for (const EmojiReaction& reaction : std::as_const(m_reactionsList))
        m_allReactions.append(QVariant::fromValue(reaction));
    m_reactions = counts.keys().mid(0, kReactionLimit);
    m_reactionsString.clear();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        m_reactionsString += repeated ? QStringLiteral("%1%2 ").arg(it.key()).arg(it.value()) : it.key();
    Q_EMIT reactionsChanged();
}

} // namespace data
