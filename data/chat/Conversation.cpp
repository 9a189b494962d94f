#include "data/chat/Conversation.h"

#include "data/chat/Group.h"
#include "data/chat/MediaProxyModel.h"
#include "data/chat/SQLMessageListModel.h"
#include "data/roster/RosterItem.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "data/roster/SignedInUser.h"
#include "util/file/FileUtil.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QMimeData>
#include <QSqlRecord>

namespace data {

Conversation::Conversation(data::SignedInUser* parent)
    : QObject(parent)
    , m_messageModel(new ui::SQLMessageListModel(parent))
    , m_fileTransferInfoModel(new FileTransferInfoListModel(parent))
{
    m_typingTimer.setSingleShot(true);
    connect(
        m_messageModel, &ui::SQLMessageListModel::autoUpdateChanged, this, &Conversation::doRefreshMessages);
    // Whether the gathered files are shown depends on the open chat.
    connect(
        this, &Conversation::activeParticipantChanged, this, &Conversation::selectedFileTransferInfoChanged);
}

Conversation::~Conversation() = default;

namespace {
Q_LOGGING_CATEGORY(lcConversation, "data.Conversation")
}

RosterItem* Conversation::activeParticipant() const
{
    return m_activeParticipant.data();
}

QString Conversation::participantName() const
{
    return m_activeParticipant ? m_activeParticipant->name() : QString();
}

QString Conversation::participantFullName() const
{
    return m_activeParticipant ? m_activeParticipant->fullName() : QString();
}

bool Conversation::isGroupChat() const
{
    return qobject_cast<const Group*>(m_activeParticipant.data()) != nullptr;
}

QByteArray Conversation::avatar() const
{
    return m_activeParticipant ? m_activeParticipant->avatar() : QByteArray();
}

void Conversation::setActiveParticipant(data::RosterItem* participant)
{
    if (participant == m_activeParticipant.data())
        return;
    QSharedPointer<RosterItem> shared;
    if (participant && parent()) {
        if (auto* account = qobject_cast<SignedInUser*>(parent()))
            shared = account->roster()->findItem(participant->name());
        if (shared.data() != participant)
            shared.reset();
    }
    switchTo(participant, shared);
}

void Conversation::setActiveParticipant(const QSharedPointer<data::RosterItem>& participant)
{
    if (participant.data() == m_activeParticipant.data())
        return;
    switchTo(participant.data(), participant);
}

void Conversation::switchTo(RosterItem* participant, const QSharedPointer<RosterItem>& shared)
{
    for (const QMetaObject::Connection& connection : std::as_const(m_participantConnections))
        disconnect(connection);
    m_participantConnections.clear();
    m_activeParticipant = participant;
    m_activeParticipantPtr = shared;
    m_typingParticipants.clear();
    m_messageModel->setAutoUpdate(true);
    m_messageModel->clearRows();
    if (participant) {
        m_participantConnections << connect(
            participant, &Contact::nameChanged, this, &Conversation::participantNameChanged)
                                 << connect(participant, &Contact::fullNameChanged, this,
                                        &Conversation::participantFullNameChanged)
                                 << connect(participant, &Contact::avatarChanged, this,
                                        &Conversation::participantAvatarChanged);
        Q_EMIT doRefreshMessages();
    }
    Q_EMIT activeParticipantChanged();
    Q_EMIT participantNameChanged();
    Q_EMIT participantFullNameChanged();
    Q_EMIT participantAvatarChanged();
    Q_EMIT typingParticipantsChanged();
}

void Conversation::closeConversation()
{
    if (!m_activeParticipant)
        return;
    m_typingTimer.stop();
    m_messageModel->clearRows();
    setActiveParticipant(static_cast<RosterItem*>(nullptr));
    Q_EMIT conversationClosed();
}

void Conversation::refreshMessages()
{
    Q_EMIT doRefreshMessages();
    Q_EMIT messagesRefreshed();
}

void Conversation::updateUnreadCounters(const QHash<QString, QVariant>& counters)
{
    m_unreadCounters = counters;
    Q_EMIT unreadCountersChanged();
}

void Conversation::setUnreadCounters(const QHash<QString, int>& counters)
{
    QHash<QString, QVariant> values;
    for (auto it = counters.cbegin(); it != counters.cend(); ++it)
        values.insert(it.key(), it.value());
    updateUnreadCounters(values);
}

int Conversation::unreadMessagesSum() const
{
    int sum = 0;
    for (const QVariant& count : m_unreadCounters)
        sum += count.toInt();
    return sum;
}

QVariantList Conversation::typingParticipantNames() const
{
    QVariantList names;
    for (const QString& fullName : m_typingParticipants)
        names.append(fullName);
    return names;
}

void Conversation::clearTypingParticipants()
{
    m_typingParticipants.clear();
    Q_EMIT typingParticipantsChanged();
}

void Conversation::addTypingParticipant(const QString& name)
{
    if (m_typingParticipants.contains(name))
        return;
    auto* account = qobject_cast<SignedInUser*>(parent());
    const QSharedPointer<RosterItem> item = account ? account->roster()->findItem(name) : nullptr;
    if (!item)
        return;
    m_typingParticipants.insert(name, item->fullName());
    Q_EMIT typingParticipantsChanged();
}

void Conversation::removeTypingParticipant(const QString& name)
{
    if (m_typingParticipants.remove(name))
        Q_EMIT typingParticipantsChanged();
}

void Conversation::sendTypingEvent()
{
    if (m_typingTimer.isActive())
        return;
    m_typingTimer.setInterval(typingPauseMs);
    m_typingTimer.start();
    Q_EMIT doSendTypingEvent(participantName());
}

void Conversation::sendMessage(const QString& text)
{
    // A running pause ends shortly after the message, so that the next edit is announced.
    if (m_typingTimer.isActive())
        m_typingTimer.start(50);
    else
        m_typingTimer.setInterval(50);
    Q_EMIT doSendMessage(participantName(), text);
}

void Conversation::markAllRead()
{
    Q_EMIT doMarkAllRead(participantName());
}

void Conversation::markAllDisplayed()
{
    Q_EMIT doMarkAllDisplayed(participantName());
}

void Conversation::newChatMessagesAvailable(const QList<data::ChatMessagePtr>& messages, bool notify)
{
    newChatMessagesAvailable(messages, int(messages.size()), notify);
}

void Conversation::newChatMessagesAvailable(
    const QList<data::ChatMessagePtr>& messages, int total, bool notify)
{
    announceNewChatMessages(messages, total, notify, false);
}

void Conversation::caughtUpChatMessagesAvailable(const QList<data::ChatMessagePtr>& newestOnly, int total)
{
    announceNewChatMessages(newestOnly, total, true, true);
}

void Conversation::announceNewChatMessages(
    const QList<data::ChatMessagePtr>& messages, int total, bool notify, bool summarise)
{
    QHash<QString, ChatMessagePtr> newest;
    for (const ChatMessagePtr& message : messages) {
        if (!message)
            continue;
        if (message->isGroupMessage()) {
            if (auto* group = qobject_cast<Group*>(message->receiverPointer()); group && group->muted())
                continue;
        }
        const QString key = message->participantName();
        const auto held = newest.constFind(key);
        if (held == newest.cend() || (*held)->dateTime() < message->dateTime())
            newest.insert(key, message);
    }
    if (newest.size() == 1) {
        const QString key = newest.cbegin().key();
        const ChatMessagePtr message = newest.cbegin().value();
        if (message->type() != ChatMessage::Message && message->type() != ChatMessage::FileAsset)
            return;
        if (m_activeParticipant && m_chatViewActive && participantName() == key
            && m_messageModel->autoUpdate()) {
            // The user sees it arrive: read, without a notice.
            Q_EMIT doMarkAllRead(key);
            return;
        }
        if (!summarise) {
            Q_EMIT doMarkAllDisplayed(key);
            if (notify)
                Q_EMIT newChatMessage(message, false);
            return;
        }
    }
    if (!newest.isEmpty()) {
        bool news = false;
        for (auto it = newest.cbegin(); it != newest.cend(); ++it) {
            Q_EMIT doMarkAllDisplayed(it.key());
            const ChatMessagePtr& message = it.value();
            const QString key = message->eventId().isEmpty()
                ? it.key() + QLatin1Char('@') + QString::number(message->dateTime().toMSecsSinceEpoch())
                : message->eventId();
            if (!m_summarised.contains(key)) {
                m_summarised.insert(key);
                news = true;
            }
        }
        if (notify && news)
            Q_EMIT newChatMessages(total, int(newest.size()));
    }
}

int Conversation::getIndexOfMessage(qint64 id)
{
    while (m_messageModel->canFetchMore())
        m_messageModel->fetchMore();
    for (int row = 0; row < m_messageModel->rowCount(); ++row) {
        if (m_messageModel->record(row).value(QStringLiteral("id")).toLongLong() == id)
            return row;
    }
    return -1;
}

void Conversation::setIsChatViewActive(bool active)
{
    if (m_chatViewActive == active)
        return;
    m_chatViewActive = active;
    Q_EMIT isChatViewActiveChanged();
}

void Conversation::setFileTransferInfos(
    const QList<util::FileTransferInfo>& files, const QString& participant)
{
    m_fileTransferInfos.insert(participant, files);
}

void Conversation::setText(const QString& participant, const QString& text)
{
    m_texts.insert(participant, text);
    if (m_activeParticipant && participantName() == participant)
        Q_EMIT textChanged(text);
}

ui::MediaProxyModel* Conversation::mediaModel()
{
    if (!m_mediaModel) {
        m_mediaModel = new ui::MediaProxyModel(parent());
        m_mediaModel->setSourceModel(m_messageModel);
        m_mediaModel->setMediaType(ui::MediaProxyModel::Image);
        m_mediaModel->sort(0, Qt::AscendingOrder);
    }
    return m_mediaModel;
}

ui::MediaProxyModel* Conversation::fileAssetModel()
{
    if (!m_fileAssetModel) {
        m_fileAssetModel = new ui::MediaProxyModel(parent());
        m_fileAssetModel->setSourceModel(m_messageModel);
        m_fileAssetModel->setMediaType(ui::MediaProxyModel::File);
        m_fileAssetModel->sort(0, Qt::AscendingOrder);
    }
    return m_fileAssetModel;
}

} // namespace data

namespace data {

bool Conversation::isSendable(const util::FileTransferInfo& info)
{
    if (!info.localFilePath.isEmpty())
        return QFileInfo(info.localFilePath).isFile();
    return !info.previewImage.isEmpty() && !info.scaledAndCompressedImage.isEmpty();
}

bool Conversation::showFileTransfers() const
{
    return m_activeParticipant && m_fileTransferInfoModel->size() > 0
        && m_fileTransferInfoModel->allFileTransferInfos().constFirst().targetName == participantName();
}

void Conversation::clearFiletransferInfosIfNeccessary()
{
    if (!m_activeParticipant) {
        m_fileTransferInfoModel->clear();
        return;
    }
    if (m_fileTransferInfoModel->size() > 0
        && m_fileTransferInfoModel->selected().targetName != participantName())
        m_fileTransferInfoModel->clear();
}

bool Conversation::finishPaste(const QStringList& unsendable)
{
    if (!unsendable.isEmpty())
        Q_EMIT couldNotSendFiles(unsendable);
    if (m_fileTransferInfoModel->size() == 0)
        return false;
    m_fileTransferInfoModel->selectFirst();
    Q_EMIT selectedFileTransferInfoChanged();
    return true;
}

bool Conversation::handleFilePaste(const QList<QUrl>& urls)
{
    if (!m_activeParticipant) {
        qCDebug(lcConversation) << "No active participant, can not handle file paste";
        return false;
    }
    clearFiletransferInfosIfNeccessary();
    QStringList unsendable;
    for (const QUrl& url : urls) {
        const auto info
            = util::FileUtil::prepareFileForTransfer(url.toLocalFile(), participantName(), QString(), false);
        if (isSendable(info))
            m_fileTransferInfoModel->addFileTransferInfo(info);
        else
            unsendable << url.fileName(QUrl::FullyDecoded);
    }
    return finishPaste(unsendable);
}

bool Conversation::attachChosenFiles(const QVariant& files)
{
    return handleFilePaste(util::FileUtil::urlsOf(files));
}

bool Conversation::handleFilePaste(const QList<util::FileTransferInfo>& infos)
{
    clearFiletransferInfosIfNeccessary();
    if (infos.isEmpty())
        return false;
    QStringList unsendable;
    for (const auto& info : infos) {
        if (isSendable(info))
            m_fileTransferInfoModel->addFileTransferInfo(info);
        else
            unsendable << info.sanitizedFileName;
    }
    return finishPaste(unsendable);
}

bool Conversation::handleFilePaste()
{
    if (!m_activeParticipant)
        return false;
    clearFiletransferInfosIfNeccessary();
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime)
        return false;
    const QList<QUrl> urls = mime->hasUrls() ? mime->urls() : QList<QUrl>();
    const bool webPageWithImage = urls.size() == 1
        && urls.constFirst().scheme().startsWith(QLatin1String("http")) && mime->hasImage();
    if (!urls.isEmpty() && !webPageWithImage) {
        QStringList unsendable;
        for (const QUrl& url : urls) {
            if (url.scheme() != QLatin1String("file"))
                continue;
            const QString path = url.toLocalFile();
            if (path.isEmpty()) {
                unsendable << url.toString();
                continue;
            }
            const auto info
                = util::FileUtil::prepareFileForTransfer(path, participantName(), QString(), false);
            if (isSendable(info))
                m_fileTransferInfoModel->addFileTransferInfo(info);
            else
                unsendable << url.fileName(QUrl::FullyDecoded);
        }
        return finishPaste(unsendable);
    }
    if (!mime->hasImage())
        return false;
    // Text beside a picture is pasted as text.
    if (urls.isEmpty() && mime->hasText() && !mime->text().trimmed().isEmpty())
        return false;
    const QImage image = qvariant_cast<QImage>(mime->imageData());
    const auto info = util::FileUtil::prepareImageForTransfer(image, participantName(), tr("pasted.jpg"));
    m_fileTransferInfoModel->addFileTransferInfo(info);
    if (!isSendable(info)) {
        Q_EMIT couldNotSendFiles({ info.sanitizedFileName });
        return false;
    }
    m_fileTransferInfoModel->selectFirst();
    Q_EMIT selectedFileTransferInfoChanged();
    return true;
}

void Conversation::clearFileTransferInfos()
{
    m_fileTransferInfoModel->clear();
    // The views hide the gathered files on this signal.
    Q_EMIT selectedFileTransferInfoChanged();
}

void Conversation::removeSelected()
{
    m_fileTransferInfoModel->removeSelected();
    Q_EMIT selectedFileTransferInfoChanged();
}

void Conversation::removeById(const QUuid& id)
{
    m_fileTransferInfoModel->removeById(id);
    Q_EMIT selectedFileTransferInfoChanged();
}

void Conversation::sendGatheredFiles()
{
    RosterItem* participant = activeParticipant();
    if (auto* group = qobject_cast<Group*>(participant))
        Q_EMIT group->doSendFiles({});
    else if (auto* user = qobject_cast<RosterUser*>(participant))
        Q_EMIT user->doSendFiles({});
}

void Conversation::removeInfo(const util::FileTransferInfo& info)
{
    removeById(info.id);
}

void Conversation::selectInfo(const QUuid& id)
{
    m_fileTransferInfoModel->select(id);
    Q_EMIT selectedFileTransferInfoChanged();
}

} // namespace data
