#pragma once

#include "service/registry/AbstractService.h"

#include <QSharedPointer>

namespace qv::cmd::router {
class LabelList;
}

namespace service {

class ConnectionService;

// Keeps the account's label catalogue current: asks the PBX for every label when the catalogue
// asks for a refresh, and replaces it with every label list the PBX sends, asked for or not.
class LabelService : public AbstractService
{
    Q_OBJECT

public:
    LabelService();
    ~LabelService() override;

    void init() override;

    void onCommand(const qv::cmd::router::LabelList& list);

private Q_SLOTS:
    void onRefreshLabelList();

private:
    QSharedPointer<ConnectionService> m_connection;
};

} // namespace service
