#pragma once

#include "service/store/registry/AbstractService.h"

#include <QSharedPointer>

namespace qv::cmd::router {
class LabelList;
}

namespace service {

class ConnectionService;

// Keeps the account's label catalogue current: a refresh asked by a view fetches the whole
// catalogue, and every label list the PBX sends replaces it.
class LabelService : public AbstractService
{
    Q_OBJECT

public:
    explicit LabelService(QObject* parent = nullptr);
    ~LabelService() override;

    void init() override;

    void onCommand(const qv::cmd::router::LabelList& list);

public Q_SLOTS:
    void fetchAllLabels();

private:
    QSharedPointer<ConnectionService> m_connectionService;
};

} // namespace service
