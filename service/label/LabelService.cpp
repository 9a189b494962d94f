#include "service/label/LabelService.h"

#include "cmd/router/FindAllLabels.h"
#include "cmd/router/LabelList.h"
#include "data/Account.h"
#include "data/label/LabelListModel.h"
#include "service/connection/ConnectionService.h"
#include "service/registry/Registry.h"

namespace service {

LabelService::LabelService() = default;

LabelService::~LabelService() = default;

void LabelService::init()
{
    AbstractService::init();
    m_connection = getRegistry()->get<ConnectionService>();
    m_connection->commandDispatcher.addListener<qv::cmd::router::LabelList>(
        [this](const qv::cmd::router::LabelList& list) { onCommand(list); });
    connect(account()->allLabels(), &data::LabelListModel::doRefresh, this, &LabelService::onRefreshLabelList);
}

void LabelService::onRefreshLabelList()
{
    m_connection->sendCommand(QSharedPointer<qv::cmd::router::FindAllLabels>::create(), false);
}

void LabelService::onCommand(const qv::cmd::router::LabelList& list)
{
    data::LabelListModel* labels = account()->allLabels();
    labels->clear();
    labels->fromCommand(list);
}

} // namespace service
