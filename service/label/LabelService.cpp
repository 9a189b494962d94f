#include "service/label/LabelService.h"

#include "cmd/router/FindAllLabels.h"
#include "cmd/router/LabelList.h"
#include "data/account/Account.h"
#include "data/label/LabelListModel.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/IQDispatcher.h"
#include "service/store/registry/Registry.h"

#include <QLoggingCategory>

namespace service {

Q_LOGGING_CATEGORY(lcLabelService, "service.LabelService")

LabelService::LabelService(QObject* parent)
    : AbstractService(parent)
{ }

LabelService::~LabelService() = default;

void LabelService::init()
{
    m_connectionService = getRegistry()->get<ConnectionService>();
    m_connectionService->commandDispatcher.addListener<qv::cmd::router::LabelList>(
        [this](const qv::cmd::router::LabelList& list) { onCommand(list); });
    connect(account()->allLabels(), &data::LabelListModel::doRefresh, this, &LabelService::fetchAllLabels);
}

void LabelService::fetchAllLabels()
{
    auto* dispatcher = new IQDispatcher(m_connectionService);
    dispatcher->commandDispatcher.addListener<qv::cmd::router::LabelList>(nullptr);
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this, [](QString reason, int code) {
        qCWarning(lcLabelService).noquote() << "Failed to fetch labels. Code:" << code << "Reason:" << reason;
    });
    dispatcher->sendCommand(new qv::cmd::router::FindAllLabels, false);
}

void LabelService::onCommand(const qv::cmd::router::LabelList& list)
{
    data::LabelListModel* labels = account()->allLabels();
    labels->clear();
    labels->fromCommand(list);
}

} // namespace service
