#include "service/thinclient/ThinClientService.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/device/Device.h"
#include "data/device/DeviceList.h"
#include "message.pb.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/platform/PlatformService.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcThinClient, "service.ThinClientService")

namespace service {

using qv::proto::message::ServerMessage;
using qv::proto::session::ClientChangeEvent;

namespace {

// Remote-desktop systems pass the workstation's name cut to 15 characters.
constexpr int ComparedCharacters = 15;

} // namespace

ThinClientService::ThinClientService(QObject* parent)
    : AbstractService(parent)
{ }

ThinClientService::~ThinClientService() = default;

void ThinClientService::init()
{
    AbstractService::init();
    m_connection = getRegistry()->get<ConnectionService>();
    m_connection->messageListener.addListener<qv::proto::session::ClientChangeEvents>(
        ServerMessage::kClientChangeEvents, this);
}

bool ThinClientService::isWaitingThinClientOnMyWorkstation(
    const ClientChangeEvent& event, const QString& workstation)
{
    if (!event.is_online()) {
        qCDebug(lcThinClient) << "skipping offline session";
        return false;
    }
    if (!event.has_app_info()) {
        qCInfo(lcThinClient) << "no app_info, skipping";
        return false;
    }
    bool waiting = false;
    const auto& info = event.app_info();
    switch (info.app_info_case()) {
    case qv::proto::api::AppInfo::kBrowserAppInfo:
        waiting = info.browser_app_info().is_waiting_thin_client();
        qCInfo(lcThinClient) << "has browser_app_info, is_waiting_thin_client =" << waiting;
        break;
    case qv::proto::api::AppInfo::kMacAppInfo:
        waiting = info.mac_app_info().is_waiting_thin_client();
        qCInfo(lcThinClient) << "has mac_app_info, is_waiting_thin_client =" << waiting;
        break;
    case qv::proto::api::AppInfo::kWindowsAppInfo:
        waiting = info.windows_app_info().is_waiting_thin_client();
        qCInfo(lcThinClient) << "has windows_app_info, is_waiting_thin_client =" << waiting;
        break;
    default:
        qCInfo(lcThinClient) << "app_info present but no known platform type, skipping";
        return false;
    }
    if (!waiting)
        return false;
    const QString theirs = QString::fromStdString(event.workstation()).left(ComparedCharacters);
    return theirs.compare(workstation.left(ComparedCharacters), Qt::CaseInsensitive) == 0;
}

void ThinClientService::onMessage(const qv::proto::session::ClientChangeEvents& events)
{
    data::Account* own = account();
    if (!own->environment()->isRdpMode())
        return;
    const data::DevicePtr device = own->devices()->selectedDevice();
    if (!device || !device->isIntegratedSoftphone())
        return;
    const QString clientName = PlatformService::getClientName();
    if (clientName.isEmpty()) {
        qCInfo(lcThinClient)
            << "PlatformService::getClientName() returned empty - not in an RDP session - skipping";
        return;
    }
    QList<const ClientChangeEvent*> candidates;
    for (const ClientChangeEvent& event : events.events()) {
        if (!isWaitingThinClientOnMyWorkstation(event, clientName))
            continue;
        candidates.append(&event);
        qCInfo(lcThinClient).noquote()
            << "accepted matching candidate" << QString::fromStdString(event.client_identifier())
            << "workstation" << QString::fromStdString(event.workstation()) << "matches so far"
            << candidates.size();
    }
    if (candidates.isEmpty()) {
        qCDebug(lcThinClient).noquote()
            << "no waiting thin client found for workstation" << clientName << "in this batch";
        return;
    }
    if (candidates.size() == 1) {
        connectThinClient(QString::fromStdString(candidates.constFirst()->client_identifier()));
        return;
    }
    QStringList listed;
    for (const ClientChangeEvent* candidate : std::as_const(candidates)) {
        listed.append(QStringLiteral("%1 (%2)").arg(QString::fromStdString(candidate->workstation()),
            QString::fromStdString(candidate->client_identifier())));
    }
    qCWarning(lcThinClient).noquote() << tr(
        "Multiple waiting thin client candidates matched workstation \"%1\": %2. Automatic takeover was "
        "aborted. (NOTE: Only the first 15 characters are compared, due to technical limitations)")
                                             .arg(clientName, listed.join(QStringLiteral(", ")));
    if (getRegistry()->has<ToastService>()) {
        Q_EMIT getRegistry()->get<ToastService>()->error(lcThinClient(),
            tr("Multiple waiting thin clients were found for this workstation. Automatic takeover was "
               "aborted."),
            QStringLiteral("thinClientTakeoverAmbiguous"), -1);
    }
}

void ThinClientService::connectThinClient(const QString& clientIdentifier)
{
    auto* dispatcher = new ServerMessageDispatcher(m_connection, this);
    dispatcher->messageListener.addListener<qv::proto::session::ConnectThinClientResponse>(
        ServerMessage::kConnectThinClientResponse,
        std::function<void(const qv::proto::session::ConnectThinClientResponse&)>(
            [](const qv::proto::session::ConnectThinClientResponse& response) {
                switch (response.outcome()) {
                case qv::proto::session::ConnectThinClientResponse::OUTCOME_ERROR:
                    qCWarning(lcThinClient) << "ConnectThinClientRequest -> OUTCOME_ERROR";
                    break;
                case qv::proto::session::ConnectThinClientResponse::OUTCOME_SUCCESS:
                    qCInfo(lcThinClient)
                        << "ConnectThinClientRequest -> OUTCOME_SUCCESS: thin client takeover initiated";
                    break;
                default:
                    qCWarning(lcThinClient)
                        << "ConnectThinClientRequest -> unknown outcome:" << int(response.outcome());
                    break;
                }
            }));
    qv::proto::message::ClientMessage message;
    message.mutable_connectthinclientrequest()->set_client_identifier(clientIdentifier.toStdString());
    dispatcher->sendMessage(message);
}

} // namespace service
