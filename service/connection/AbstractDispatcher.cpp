#include "service/connection/AbstractDispatcher.h"

#include "data/account/Account.h"
#include "service/connection/ConnectionService.h"
#include "util/ui/Callback.h"

#include <QLoggingCategory>

namespace util {

Q_LOGGING_CATEGORY(lcDispatcher, "util.AbstractDispatcher")

AbstractDispatcher::AbstractDispatcher(
    QSharedPointer<service::ConnectionService> connectionService, QObject* parent)
    : QObject(parent)
    , m_connectionService(std::move(connectionService))
{
    qCDebug(lcDispatcher) << "new AbstractDispatcher()" << this;
    const service::ConnectionTimings& timings = m_connectionService->timings();
    m_countdown = quint16(qBound(0, timings.dispatcherBudget, 0xffff));
    m_timer.setInterval(timings.dispatcherTickMs);
    connect(&m_timer, &QTimer::timeout, this, &AbstractDispatcher::onTick);
    m_timer.start();
}

AbstractDispatcher::~AbstractDispatcher()
{
    qCDebug(lcDispatcher) << "~AbstractDispatcher" << this;
}

int AbstractDispatcher::connectionState() const
{
    const data::Account* account = m_connectionService ? m_connectionService->account() : nullptr;
    return account ? int(account->connectionState().value()) : int(data::Account::ConnectionInitial);
}

void AbstractDispatcher::connectCallback(util::ui::Callback* callback)
{
    if (!callback)
        return;
    connect(this, &AbstractDispatcher::requestInProgress, callback, &util::ui::Callback::inProgress);
    connect(this, &AbstractDispatcher::requestDone, callback, &util::ui::Callback::done);
    connect(this, &AbstractDispatcher::requestSuccessful, callback,
        [callback] { emit callback->success(QVariantMap()); });
    connect(this, &AbstractDispatcher::requestFailed, callback,
        [callback](const QString& reason, int) { emit callback->failure(reason); });
}

void AbstractDispatcher::onTick()
{
    if (m_ended)
        return;
    const int state = connectionState();
    if (state <= data::Account::ConnectionNoCredentials) {
        m_timer.stop();
        onRequestFailed(tr("You're offline"), OfflineCode);
        return;
    }
    if (m_countdown > 0) {
        --m_countdown;
        return;
    }
    logRequestTimeout();
    onRequestFailed(tr("The PBX did not answer in time."), 0);
}

void AbstractDispatcher::end()
{
    m_ended = true;
    m_inProgress = false;
    m_timer.stop();
    deleteLater();
}

void AbstractDispatcher::onRequestInProgress()
{
    if (m_ended)
        return;
    m_inProgress = true;
    emit requestInProgress();
}

void AbstractDispatcher::onRequestSuccessful()
{
    if (m_ended)
        return;
    end();
    emit requestDone();
    emit requestSuccessful();
}

void AbstractDispatcher::onRequestFailed(QString reason, int code)
{
    if (m_ended)
        return;
    end();
    if (!m_sentRequestId.isEmpty() && m_connectionService)
        emit m_connectionService->requestAbandoned(m_sentRequestId);
    emit requestDone();
    emit requestFailed(reason, code);
}

} // namespace util
