#include "data/auth/AccessTokenInstancesListModel.h"

namespace data {

AccessTokenInstancesListModel::AccessTokenInstancesListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

int AccessTokenInstancesListModel::rowCount(const QModelIndex&) const
{
    return m_instances.size();
}

QVariant AccessTokenInstancesListModel::data(const QModelIndex& index, int role) const
{
    if (role != InstanceNameRole || index.row() < 0 || index.row() >= m_instances.size())
        return {};
    return m_instances.at(index.row());
}

QHash<int, QByteArray> AccessTokenInstancesListModel::roleNames() const
{
    return { { InstanceNameRole, QByteArrayLiteral("instanceName") } };
}

void AccessTokenInstancesListModel::setInstances(const QStringList& instances)
{
    m_instances = instances;
}

} // namespace data
