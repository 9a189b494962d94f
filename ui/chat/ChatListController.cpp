#include "ui/chat/ChatListController.h"

#include "data/account/Account.h"
#include "data/chat/ChatMessage.h"
#include "data/chat/Conversation.h"
#include "data/chat/SQLMessageListModel.h"
#include "data/roster/RosterList.h"
#include "service/chat/ChatService.h"
#include "service/store/ChatMessageStore.h"
#include "service/store/registry/Registry.h"
#include "ui/chat/ChatController.h"
#include "ui/chat/ChatListModel.h"
#include "util/LaterTurn.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

#include <algorithm>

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
    // While the stored roster is read in, its end (initialized) reloads once.
    connect(
        account->roster(), &data::roster::RosterList::itemAdded, this, [this, roster = account->roster()] {
            if (!roster->isLoading())
                scheduleReload();
        });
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
    const int reading = ++m_reading;
    m_read.clear();
    m_readRow = 0;
    if (!m_model || !account())
        return;
    readParts(reading);
}

void ChatListController::readParts(int reading)
{
    if (reading != m_reading)
        return;
    // While the stored roster is read in, the list would lack its conversations: the end of that
    // read reloads (initialized).
    if (account()->roster()->isLoading()) {
        m_read.clear();
        return;
    }
    if (!m_store || account()->storeState() != data::Account::StoreReady || account()->name().isEmpty()) {
        m_read.clear();
        m_model->setMessages({}, {});
        return;
    }
    QElapsedTimer turn;
    turn.start();
    do {
        qint64 last = 0;
        m_read.append(m_store->findLatestMessagesPart(m_readRow, readPartRows, last));
        m_readRow = last;
    } while (m_readRow != 0 && turn.elapsed() < readBudgetMs);
    if (m_readRow != 0) {
        util::inLaterTurn(this, [this, reading] { readParts(reading); });
        return;
    }
    // Newest first, as one statement over the whole roster orders them (each time converted once:
    // a local time's conversion asks the system for its zone each time).
    const QList<data::ChatMessagePtr> read = std::exchange(m_read, {});
    QList<std::pair<qint64, qsizetype>> order;
    order.reserve(read.size());
    for (qsizetype i = 0; i < read.size(); ++i)
        order.append({ read.at(i)->dateTime().toMSecsSinceEpoch(), i });
    std::sort(order.begin(), order.end(), [&read](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : read.at(a.second)->id() > read.at(b.second)->id();
    });
    QList<data::ChatMessagePtr> latest;
    latest.reserve(read.size());
    for (const auto& [time, index] : std::as_const(order))
        latest.append(read.at(index));
    m_model->setMessages(latest, account()->conversation()->unreadCounters());
}

void ChatListController::scheduleReload()
{
    // The end of a read of the stored roster reloads (initialized).
    if (account() && account()->roster()->isLoading())
        return;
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
