#include "ui/redirection/RedirectionHistoryModel.h"

namespace ui {

RedirectionHistoryModel::RedirectionHistoryModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

RedirectionHistoryModel::~RedirectionHistoryModel() = default;

int RedirectionHistoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant RedirectionHistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.size())
        return {};
    switch (role) {
    case TargetRole:
        return m_entries.at(index.row()).target;
    case RedirectTypeRole:
        return m_entries.at(index.row()).redirectType;
    default:
        return {};
    }
}

QHash<int, QByteArray> RedirectionHistoryModel::roleNames() const
{
    return { { TargetRole, "target" }, { RedirectTypeRole, "redirectType" } };
}

void RedirectionHistoryModel::setEntries(const QList<Entry>& entries)
{
    beginResetModel();
    m_entries = entries;
    endResetModel();
}

} // namespace ui
