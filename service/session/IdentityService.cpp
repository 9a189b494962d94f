#include "service/session/IdentityService.h"

#include "data/Account.h"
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
    getRegistry()
        ->get<ConnectionService>()
        ->messageListener.addListener<qv::proto::api::CreateSessionResponse>(
            qv::proto::message::ServerMessage::kCreateSessionResponse, this);
}

void IdentityService::onMessage(const qv::proto::api::CreateSessionResponse& response)
{
    qCDebug(lcIdentity) << "Session created";
    // The account's resource name, which the contact list request and the roster are keyed by.
    const qv::proto::legacy::Identity& identity = response.user_info().identity();
    if (identity.userid() > 0) {
        data::Account* account = getRegistry()->accountShared().data();
        account->setName(QStringLiteral("users/user-%1").arg(identity.userid()));
        if (account->username().isEmpty())
            account->setUsername(QString::fromStdString(identity.username()));
        if (account->fullName().isEmpty())
            account->setFullName(QString::fromStdString(identity.display_name()));
    }
    emit handShakeCompleted();
}

} // namespace service
