#include "service/location/FollowMeService.h"

#include "cmd/base/Success.h"
#include "cmd/location/SetLocation.h"
#include "data/account/Account.h"
#include "data/device/DeviceList.h"
#include "data/device/LocationList.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/IQDispatcher.h"
#include "service/store/registry/Registry.h"

#include <QLoggingCategory>

namespace service {

namespace {
Q_LOGGING_CATEGORY(lcFollowMe, "service.FollowMeService")
} // namespace

FollowMeService::FollowMeService(QObject* parent)
    : AbstractService(parent)
{ }

FollowMeService::~FollowMeService() = default;

void FollowMeService::init()
{
    AbstractService::init();
    m_connectionService = getRegistry()->get<ConnectionService>();
    connect(account()->devices(), &data::DeviceList::doSaveConfiguration, this,
        &FollowMeService::saveFollowMeConfiguration);
}

void FollowMeService::saveFollowMeConfiguration()
{
    qCDebug(lcFollowMe) << "Saving followMe configuration";
    // Ends itself with the request, whatever the outcome.
    auto* dispatcher = new IQDispatcher(m_connectionService);
    auto* command = new qv::cmd::location::SetLocation;
    command->setEventType(QStringLiteral("changeFollowme"));
    command->setUserName(account()->username());
    account()->locations()->fillCommand(command);
    // The server's Success ends the request; nothing changes with it.
    dispatcher->commandDispatcher.addListener<qv::cmd::base::Success>([](const qv::cmd::base::Success&) {});
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this, [](const QString& reason, int code) {
        qCCritical(lcFollowMe).noquote().nospace()
            << "Failed to save followMe configuration. Code: " << code << " Reason: " << reason;
    });
    dispatcher->sendCommand(command, true);
}

} // namespace service
