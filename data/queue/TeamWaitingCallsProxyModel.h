#pragma once

#include <QSortFilterProxyModel>

namespace data::queue {

// A team's waiting calls, the one that has waited longest first (with an ascending sort).
class TeamWaitingCallsProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TeamWaitingCallsProxyModel(QObject* parent = nullptr);
    ~TeamWaitingCallsProxyModel() override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

} // namespace data::queue
