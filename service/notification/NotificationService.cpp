#include "service/notification/NotificationService.h"

#include "message.pb.h"
#include "service/connection/ConnectionService.h"
#include "service/store/registry/Registry.h"

#include <QPointer>

#include <functional>

namespace service {

NotificationService::NotificationService(QObject* parent)
    : AbstractService(parent)
{ }

NotificationService::~NotificationService() = default;

void NotificationService::init()
{
    // The connection's table keeps its handlers for good, so they hold the service weakly.
    using ServerMessage = qv::proto::message::ServerMessage;
    auto& listener = getRegistry()->get<ConnectionService>()->messageListener;
    const QPointer<NotificationService> self(this);
    listener.addListener<qv::proto::rtc::GroupCallStartedEvent>(ServerMessage::kGroupCallStartedEvent,
        std::function<void(const qv::proto::rtc::GroupCallStartedEvent&)>(
            [self](const qv::proto::rtc::GroupCallStartedEvent& event) {
                if (self)
                    Q_EMIT self->groupCallStarted(QString::fromStdString(event.initiator()));
            }));
    listener.addListener<qv::proto::rtc::GroupCallEndedEvent>(ServerMessage::kGroupCallEndedEvent,
        std::function<void(const qv::proto::rtc::GroupCallEndedEvent&)>(
            [self](const qv::proto::rtc::GroupCallEndedEvent& event) {
                if (self)
                    Q_EMIT self->groupCallEnded(QString::fromStdString(event.name()));
            }));
}

} // namespace service
