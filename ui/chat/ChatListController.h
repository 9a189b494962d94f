#pragma once

#include "ui/controller/AbstractController.h"

#include <QSharedPointer>
#include <QString>
#include <QTimer>

namespace service {
class ChatService;
namespace store {
class ChatMessageStore;
}
} // namespace service

namespace data {
class ChatMessage;
}

namespace ui {

class ChatController;
class ChatListModel;

// The list of the account's conversations for the chat views, the unread count of the Chats
// entry, and the reading of the open chat: while the chat view is on screen in the active window,
// what arrives in the open chat is marked read.
class ChatListController : public ui::AbstractController
{
    Q_OBJECT
    Q_MOC_INCLUDE("ui/chat/ChatListModel.h")
    Q_PROPERTY(ui::ChatListModel* model READ model CONSTANT)
    // The unread messages of all conversations, for the badge of the Chats entry.
    Q_PROPERTY(int unreadMessages READ unreadMessages NOTIFY unreadMessagesChanged)

public:
    // Changes of the chat within this time are read from the store once.
    static constexpr int reloadDelayMs = 20;
    // A reading goes over the roster in parts of this many entries, as many in one turn of the event
    // loop as fit in the budget; the list changes once, when the last part is read.
    static constexpr int readPartRows = 150;
    static constexpr int readBudgetMs = 8;

    explicit ChatListController(QObject* parent = nullptr);
    ~ChatListController() override;

    void initController() override;

    ChatListModel* model() const { return m_model; }
    int unreadMessages() const;

    // Opens the conversation of a row (a user's or a group's name) in the chat view.
    Q_INVOKABLE void openChat(const QString& name);
    // Reads the conversations from the store, starting now (a large roster in parts over the next
    // turns of the event loop); a reading under way starts over.
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void unreadMessagesChanged();

private:
    void readParts(int reading);
    void scheduleReload();
    // Marks the open chat read when the user sees it and it has unread messages.
    void readShownChat();

    ChatListModel* m_model = nullptr;
    QSharedPointer<service::store::ChatMessageStore> m_store;
    QSharedPointer<ChatController> m_chatController;
    QTimer m_reloadTimer;
    bool m_marking = false;
    // The reading under way: its number, the last roster row read and what it found so far.
    int m_reading = 0;
    qint64 m_readRow = 0;
    QList<QSharedPointer<data::ChatMessage>> m_read;
};

} // namespace ui
