#include "ui/chat/ChatController.h"

#include "data/chat/ChatMessage.h"

namespace ui {

ChatController::ChatController(QObject* parent)
    : AbstractController(parent)
{ }

ChatController::~ChatController() = default;

void ChatController::initController() { }

void ChatController::openConversation(const QString& name, qint64 messageId)
{
    Q_EMIT conversationOpened(name, messageId);
}

void ChatController::downloadAsset(data::ChatMessage* message, bool open)
{
    Q_EMIT assetDownloadRequested(message, open);
}

} // namespace ui
