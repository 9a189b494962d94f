#include "ui/chat/ChatListController.h"

#include "data/account/Account.h"
#include "data/chat/Conversation.h"
#include "data/chat/SQLMessageListModel.h"
#include "data/roster/RosterList.h"
#include "service/chat/ChatService.h"
#include "service/store/ChatMessageStore.h"
#include "service/store/registry/Registry.h"
#include "ui/chat/ChatController.h"
#include "ui/chat/ChatListModel.h"

#include <QLoggingCategory>

namespace ui {

Q_LOGGING_CATEGORY(lcChatListController, "ui.ChatListController")

ChatListController::ChatListController(QObject* parent)
    : AbstractController(parent)
{
    m_reloadTimer.setSingleShot(true);
    m_reloadTimer.setInterval(reloadDelayMs);
    connect(&m_reloadTimer, &QTimer::timeout, this, &ChatListController::reload);
}

ChatListController::~ChatListController() = default;

void ChatListController::initController()
{
    service::Registry* registry = getRegistry();
    data::Account* account = this->account();
    m_model = new ChatListModel(account, this);
    if (registry->has<service::store::ChatMessageStore>())
        m_store = registry->get<service::store::ChatMessageStore>();
    if (registry->has<ChatController>())
        m_chatController = registry->get<ChatController>();

    data::Conversation* conversation = account->conversation();
    // What arrives, is read, sent or deleted reaches the counters or the open chat's list; a
    // conversation added comes with its roster entry.
    connect(conversation, &data::Conversation::unreadCountersChanged, this, [this] {
        Q_EMIT unreadMessagesChanged();
        scheduleReload();
        readShownChat();
    });
    connect(conversation, &data::Conversation::doRefreshMessages, this, &ChatListController::scheduleReload);
    if (registry->has<service::ChatService>()) {
        connect(registry->get<service::ChatService>().data(), &service::ChatService::messagesRefreshed, this,
            &ChatListController::scheduleReload);
    }
    connect(
        account->roster(), &data::roster::RosterList::itemAdded, this, &ChatListController::scheduleReload);
    connect(
        account->roster(), &data::roster::RosterList::initialized, this, &ChatListController::scheduleReload);
    connect(account, &data::Account::storeStateChanged, this, &ChatListController::scheduleReload);
    connect(account, &data::Account::clearData, this, &ChatListController::scheduleReload);

    connect(
        conversation, &data::Conversation::isChatViewActiveChanged, this, &ChatListController::readShownChat);
    connect(conversation, &data::Conversation::activeParticipantChanged, this,
        &ChatListController::readShownChat);
    connect(conversation->messageModel(), &data::ui::SQLMessageListModel::autoUpdateChanged, this,
        &ChatListController::readShownChat);
}

int ChatListController::unreadMessages() const
{
    return account() ? account()->conversation()->unreadMessagesSum() : 0;
}

void ChatListController::openChat(const QString& name)
{
    if (name.isEmpty())
        return;
    if (m_chatController)
        m_chatController->openConversation(name, -1);
    else
        qCWarning(lcChatListController) << "No chat controller to open" << name;
}

void ChatListController::reload()
{
    m_reloadTimer.stop();
    if (!m_model || !account())
        return;
    if (!m_store || account()->storeState() != data::Account::StoreReady || account()->name().isEmpty()) {
        m_model->setMessages({}, {});
        return;
    }
    m_model->setMessages(m_store->findLatestMessages(), account()->conversation()->unreadCounters());
}

void ChatListController::scheduleReload()
{
    if (!m_reloadTimer.isActive())
        m_reloadTimer.start();
}

void ChatListController::readShownChat()
{
    data::Conversation* conversation = account()->conversation();
    const QString name = conversation->participantName();
    // Marking read refreshes the counters, which calls here again.
    if (m_marking || name.isEmpty() || !conversation->isChatViewActive()
        || !conversation->messageModel()->autoUpdate() || conversation->unreadMessagesFor(name) <= 0)
        return;
    m_marking = true;
    conversation->markAllRead();
    m_marking = false;
}

} // namespace ui
