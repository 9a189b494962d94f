#include "ui/chat/ChatController.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/chat/ChatMessage.h"
#include "data/chat/Conversation.h"
#include "data/chat/EmojiReaction.h"
#include "data/chat/Group.h"
#include "data/roster/Contact.h"
#include "data/roster/RosterItem.h"
#include "data/roster/RosterList.h"
#include "service/chat/ChatService.h"
#include "service/chat/FileTransferService.h"
#include "service/group/GroupService.h"
#include "service/store/ChatMessageStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "ui/main/MainFormController.h"
#include "ui/text/TextConverter.h"
#include "ui/toast/ToastController.h"
#include "util/Rng.h"
#include "util/text/ChatText.h"
#include "util/text/ClockTime.h"
#include "util/text/ConvertedChatMessage.h"
#include "util/text/DayAndMonth.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QLoggingCategory>

#include <algorithm>
#include <random>

namespace ui {

Q_LOGGING_CATEGORY(lcChatController, "ui.ChatController")

namespace {

const QString kLastConversationKey = QStringLiteral("chat~lastActiveConversation");
const QString kConversationsView = QStringLiteral("ConversationsView");

} // namespace

ChatController::ChatController(QObject* parent)
    : AbstractController(parent)
{ }

ChatController::~ChatController() = default;

void ChatController::initController()
{
    service::Registry* registry = getRegistry();
    if (registry->has<MainFormController>())
        m_mainForm = registry->get<MainFormController>();
    if (registry->has<service::SettingsStore>())
        m_settings = registry->get<service::SettingsStore>();
    if (registry->has<service::ChatService>())
        m_chatService = registry->get<service::ChatService>();
    if (registry->has<ToastController>())
        m_toasts = registry->get<ToastController>();
    if (registry->has<TextConverter>())
        m_textConverter = registry->get<TextConverter>();
    if (m_chatService) {
        connect(m_chatService.data(), &service::ChatService::fileAssetTransferProgressChanged, this,
            &ChatController::fileAssetTransferProgressChanged);
    }
    if (registry->has<service::FileTransferService>()) {
        m_fileTransfers = registry->get<service::FileTransferService>();
        connect(m_fileTransfers.data(), &service::FileTransferService::fileAssetTransferProgressChanged, this,
            &ChatController::fileAssetTransferProgressChanged);
    }
    if (registry->has<service::GroupService>()) {
        connect(registry->get<service::GroupService>().data(), &service::GroupService::createdGroupArrived,
            this, [this](const QString& name) { openConversation(name, -1); });
    }

    data::Conversation* conversation = account()->conversation();
    connect(account(), &data::Account::connectionStateChanged, this, [this] {
        if (account()->connectionState().value() == data::Account::ConnectionConnecting && m_settings)
            m_lastConversation = m_settings->getValueAsString(kLastConversationKey);
    });
    connect(conversation, &data::Conversation::conversationClosed, this,
        [this] { setLastConversation(QString()); });
    if (registry->has<service::store::ChatMessageStore>()) {
        auto store = registry->get<service::store::ChatMessageStore>();
        connect(store.data(), &service::store::ChatMessageStore::chatMessageDeleted, this,
            &ChatController::messageDeleted, Qt::QueuedConnection);
        connect(store.data(), &service::store::ChatMessageStore::fileAssetDeleted, this,
            &ChatController::messageDeleted, Qt::QueuedConnection);
    }
}

QString ChatController::getColorForParticipant(const QString& participant)
{
    const auto known = m_participantColors.constFind(participant);
    if (known != m_participantColors.constEnd())
        return *known;
    const auto draw = [] {
        std::uniform_int_distribution<int> hue(0, 359);
        return QColor::fromHsl(hue(util::rng::random_number_generator()), 128, 150).name();
    };
    QString color = draw();
    if (std::find(m_participantColors.cbegin(), m_participantColors.cend(), color)
        != m_participantColors.cend()) {
        color = draw();
        if (std::find(m_participantColors.cbegin(), m_participantColors.cend(), color)
            != m_participantColors.cend())
            return QString();
    }
    m_participantColors.insert(participant, color);
    return color;
}

void ChatController::openConversation(const QString& name, qint64 messageId)
{
    Q_EMIT conversationOpened(name, messageId);
    if (!account())
        return;
    const QSharedPointer<data::RosterItem> item = account()->roster()->findItem(name);
    if (!item || item->isHidden()) {
        qCDebug(lcChatController) << "No roster item found to open chat with" << name;
        return;
    }
    data::Conversation* conversation = account()->conversation();
    conversation->stopTypingEventTimeout();
    conversation->setActiveParticipant(item);
    Q_EMIT conversation->conversationCreated();
    if (m_mainForm)
        Q_EMIT m_mainForm->openView(kConversationsView);

    if (messageId < 0 && conversation->unreadMessagesFor(name) > 0
        && getRegistry()->has<service::store::ChatMessageStore>()) {
        const data::ChatMessagePtr first
            = getRegistry()->get<service::store::ChatMessageStore>()->findFirstUnreadMessageFor(
                name, account()->name());
        if (first)
            messageId = first->id();
        else
            qCDebug(lcChatController) << "Unread messages not found";
    }
    if (!m_chatService || messageId < 0)
        return;
    // Once the chat's list was read again: scroll to the message.
    auto connection = QSharedPointer<QMetaObject::Connection>::create();
    *connection = connect(m_chatService.data(), &service::ChatService::messagesRefreshed, this,
        [this, connection, conversation, messageId] {
            disconnect(*connection);
            const int index = conversation->getIndexOfMessage(messageId);
            if (index < 0)
                return;
            if (m_mainForm)
                Q_EMIT m_mainForm->scrollToMessage(index);
        });
}

void ChatController::reopenLastConversation()
{
    if (!m_lastConversation.isEmpty()) {
        openConversation(m_lastConversation, -1);
        return;
    }
    if (m_mainForm && m_mainForm->appState() != QLatin1String("miniMode"))
        Q_EMIT m_mainForm->openStart(false);
}

void ChatController::setLastConversation(const QString& name)
{
    if (name == m_lastConversation)
        return;
    m_lastConversation = name;
    if (m_settings)
        m_settings->setString(kLastConversationKey, name);
    Q_EMIT lastConversationChanged();
}

void ChatController::deleteAsset(data::ChatMessage* message)
{
    if (message && m_chatService
        && (message->type() == data::ChatMessage::FileAsset
            || message->type() == data::ChatMessage::OfflineFileAsset))
        m_chatService->sendDeleteAsset(message);
}

void ChatController::deleteMessage(data::ChatMessage* message)
{
    if (!message)
        return;
    if (!message->deletable()) {
        if (m_toasts)
            m_toasts->warning(lcChatController(), tr("Can not delete message older than 8 hours"),
                QStringLiteral("delete%1").arg(message->eventId()), 5000);
        return;
    }
    const bool own = message->sender() && message->sender()->name() == account()->name();
    if (own
        && (message->type() == data::ChatMessage::Message
            || message->type() == data::ChatMessage::OfflineMessage)
        && m_chatService) {
        qCDebug(lcChatController) << "Delete message" << message->eventId();
        m_chatService->sendDeleteChatMessage(message);
    }
}

void ChatController::reactToMessage(data::ChatMessage* message, const QString& emoji, bool remove)
{
    if (!message) {
        qCDebug(lcChatController) << "Could not react to message, message is null";
        return;
    }
    if (message->containsReaction(data::EmojiReaction(account()->sharedFromThis(), emoji))) {
        qCDebug(lcChatController) << "Message already contains reaction" << emoji
                                  << " from this user, so it will be deleted.";
        remove = true;
    } else {
        qCDebug(lcChatController) << "reactToMessage" << message->eventId() << emoji;
        // A chosen reaction is one of the recently used emojis; taking one back is not.
        if (m_textConverter)
            m_textConverter->addToRecent(emoji);
    }
    if (m_chatService)
        m_chatService->sendEmojiReaction(message, emoji, remove);
}

bool ChatController::changeGroupAvatar(data::RosterItem* group, const QUrl& file)
{
    if (!group || !group->isGroup() || !file.isLocalFile())
        return false;
    QImageReader reader(file.toLocalFile());
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        qCWarning(lcChatController) << "Can't read the avatar picture:" << reader.errorString();
        return false;
    }
    if (image.width() > maxAvatarSize || image.height() > maxAvatarSize)
        image = image.scaled(maxAvatarSize, maxAvatarSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    Q_EMIT group->doChangeAvatar(bytes);
    return true;
}

void ChatController::downloadAsset(data::ChatMessage* message, bool open)
{
    if (message)
        Q_EMIT fileAssetTransferProgressChanged(message->eventId(), 0.001f);
    Q_EMIT assetDownloadRequested(message, open);
    if (m_fileTransfers)
        m_fileTransfers->downloadAsset(QPointer<data::ChatMessage>(message), open);
}

FormattedMessage ChatController::formatMessage(const QString& text) const
{
    FormattedMessage shown;
    const bool markdown = account() && account()->environment()->featureFlagMarkdown();
    if (m_textConverter) {
        const auto converted = m_textConverter->convert(text).value<util::ConvertedChatMessage>();
        shown.text = converted.convertedText;
        shown.onlyEmojis = converted.onlyEmojis;
    } else {
        shown.text = util::formatChatText(text, QStringLiteral("#1a73e8"));
    }
    shown.markdown = markdown && m_textConverter;
    return shown;
}

bool ChatController::openLink(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || !util::isAllowedLinkScheme(url.scheme())) {
        qCWarning(lcChatController) << "Not opening a link of scheme" << url.scheme();
        return false;
    }
    if (m_mainForm)
        m_mainForm->openUrlExternally(url.toString(QUrl::FullyEncoded));
    else
        qCWarning(lcChatController) << "No main window to open the link with";
    return true;
}

QString ChatController::messageTime(const QDateTime& time) const
{
    return messageTime(time, QDateTime::currentDateTime());
}

QString ChatController::messageTime(const QDateTime& time, const QDateTime& now)
{
    if (!time.isValid())
        return QString();
    const QLocale locale;
    const QDateTime local = time.toLocalTime();
    const QDate day = local.date();
    const QDate today = now.toLocalTime().date();
    const QString clock = util::clockTime(local.time(), locale);
    if (day == today)
        return clock;
    if (day == today.addDays(-1))
        return tr("Yesterday %1").arg(clock);
    if (day > today.addDays(-7) && day < today)
        return QStringLiteral("%1 %2").arg(locale.dayName(day.dayOfWeek(), QLocale::ShortFormat), clock);
    if (day.year() == today.year())
        return QStringLiteral("%1 %2").arg(util::dayAndMonth(day, locale), clock);
    return QStringLiteral("%1 %2").arg(locale.toString(day, QLocale::ShortFormat), clock);
}

QVariantList ChatController::reactionChips(data::ChatMessage* message) const
{
    QVariantList chips;
    if (!message)
        return chips;
    const QString own = account() ? account()->name() : QString();
    const QList<data::EmojiReaction> all = message->reactionsList();
    for (const QString& emoji : message->reactions()) {
        QStringList names;
        bool mine = false;
        for (const data::EmojiReaction& reaction : all) {
            if (reaction.reaction() != emoji)
                continue;
            const QSharedPointer<data::Contact> sender = reaction.sender();
            if (sender && sender->name() == own) {
                mine = true;
                names << tr("You");
            } else if (sender) {
                names << (sender->fullName().isEmpty() ? sender->name() : sender->fullName());
            } else {
                names << tr("Unknown");
            }
        }
        chips.append(QVariant::fromValue(
            ReactionChip { emoji, static_cast<int>(names.size()), names.join(u'\n'), mine }));
    }
    return chips;
}

void ChatController::createGroup(const QString& title, const QStringList& users)
{
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty() || !account())
        return;
    QVariantList members;
    for (const QString& user : users)
        members.append(user);
    qCDebug(lcChatController) << "Create group" << trimmed << "with" << members.size() << "members";
    Q_EMIT account()->conversation()->doCreateGroup(
        trimmed, data::Group::Private, QString(), QByteArray(), members, nullptr);
}

void ChatController::renameGroup(data::RosterItem* group, const QString& title)
{
    auto* chatGroup = qobject_cast<data::Group*>(group);
    const QString trimmed = title.trimmed();
    if (!chatGroup || trimmed.isEmpty() || trimmed == chatGroup->fullName())
        return;
    Q_EMIT chatGroup->doChangeTitle(trimmed);
}

void ChatController::leaveGroup(data::RosterItem* group)
{
    if (auto* chatGroup = qobject_cast<data::Group*>(group))
        Q_EMIT chatGroup->doLeaveGroup();
}

void ChatController::setInputLineHeight(int height)
{
    if (height == m_inputLineHeight)
        return;
    m_inputLineHeight = height;
    Q_EMIT inputLineHeightChanged();
}

} // namespace ui
