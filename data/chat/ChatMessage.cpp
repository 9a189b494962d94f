#include "data/chat/ChatMessage.h"

namespace data {

ChatMessage::ChatMessage(const QString& eventId, QObject* parent)
    : QObject(parent)
    , m_eventId(eventId)
{ }

ChatMessage::~ChatMessage() = default;

void ChatMessage::setLocalFile(const QString& path)
{
    if (path == m_localFile)
        return;
    m_localFile = path;
    Q_EMIT localFileChanged();
}

} // namespace data
