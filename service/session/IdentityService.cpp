#include "service/session/IdentityService.h"

#include "service/connection/ConnectionService.h"
#include "service/registry/Registry.h"

#include <QLoggingCategory>

namespace service {

Q_LOGGING_CATEGORY(lcIdentity, "service.IdentityService")

IdentityService::IdentityService() = default;

IdentityService::~IdentityService() = default;

void IdentityService::init()
{
    AbstractService::init();
    getRegistry()->get<ConnectionService>()->messageListener.addListener<qv::proto::api::CreateSessionResponse>(
        qv::proto::message::ServerMessage::kCreateSessionResponse, this);
}

void IdentityService::onMessage(const qv::proto::api::CreateSessionResponse&)
{
    qCDebug(lcIdentity) << "Session created";
    emit handShakeCompleted();
}

} // namespace service
