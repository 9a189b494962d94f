#include "ui/request/UIRequestController.h"

#include "data/account/Account.h"
#include "service/connection/ConnectionService.h"
#include "service/store/registry/Registry.h"

namespace ui {

UIRequestController::UIRequestController(QObject* parent)
    : AbstractController(parent)
{
    m_unlockTimer.setSingleShot(true);
    m_unlockTimer.setInterval(UnlockDelayMs);
    connect(&m_unlockTimer, &QTimer::timeout, this, &UIRequestController::unlockUi);
}

UIRequestController::~UIRequestController() = default;

void UIRequestController::initController()
{
    const QSharedPointer<service::ConnectionService> connection
        = getRegistry()->get<service::ConnectionService>();
    connect(connection.data(), &service::ConnectionService::sendingRequest, this,
        [this](const QString& id) { sendingRequest(id); });
    connect(connection.data(), &service::ConnectionService::receivedResponse, this,
        &UIRequestController::receivedResponse);
    // A request that its dispatcher gave up on gets no answer any more.
    connect(connection.data(), &service::ConnectionService::requestAbandoned, this,
        &UIRequestController::receivedResponse);
    connect(account(), &data::Account::clearData, this, &UIRequestController::clear);
    connect(account(), &data::Account::connectionStateChanged, this,
        &UIRequestController::onConnectionStateChanged);
}

void UIRequestController::sendingRequest(const QString& id)
{
    m_pending.insert(id);
    Q_EMIT lockUi();
}

void UIRequestController::receivedResponse(const QString& id)
{
    m_pending.remove(id);
    if (m_pending.isEmpty())
        m_unlockTimer.start();
}

void UIRequestController::onConnectionStateChanged()
{
    switch (account()->connectionState().value()) {
    case data::Account::ConnectionSyncing:
    case data::Account::ConnectionFastForward:
    case data::Account::ConnectionLoss:
        return;
    default:
        clear();
    }
}

void UIRequestController::clear()
{
    m_pending.clear();
    Q_EMIT unlockUi();
}

} // namespace ui
