#pragma once

#include <QSortFilterProxyModel>

namespace data {

// The outbound rules as the views list them.
// Minimal until its subsystem lands: passes every rule through.
class OutboundRuleListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit OutboundRuleListProxyModel(QObject* parent = nullptr);
    ~OutboundRuleListProxyModel() override;
};

} // namespace data
