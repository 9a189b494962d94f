#pragma once

#include "service/registry/AbstractService.h"

namespace service {

// The chat with the server.
// Stand-in until chat lands: there is no queue of messages written offline yet, so on entering
// synchronisation it reports the (empty) queue as sent at once, which starts the event fetch.
class ChatService : public AbstractService
{
    Q_OBJECT

public:
    ChatService();
    ~ChatService() override;

    void init() override;

Q_SIGNALS:
    void finishedOfflineMessageTransmission();
};

} // namespace service
