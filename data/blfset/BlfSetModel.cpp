#include "data/blfset/BlfSetModel.h"

#include "data/blfset/KeyDefinition.h"

namespace data {

BlfSetModel::BlfSetModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

BlfSetModel::~BlfSetModel() = default;

int BlfSetModel::rowCount(const QModelIndex&) const
{
    return int(m_keys.size());
}

QVariant BlfSetModel::data(const QModelIndex& index, int role) const
{
    if (role != KeyDefinitionRole || index.row() < 0 || index.row() >= m_keys.size())
        return {};
    return QVariant::fromValue(m_keys.at(index.row()));
}

QHash<int, QByteArray> BlfSetModel::roleNames() const
{
    return { { KeyDefinitionRole, "keyDefinition" } };
}

void BlfSetModel::addKeyDefinition(KeyDefinition* key, int index)
{
    const int row = index < 0 || index > m_keys.size() ? int(m_keys.size()) : index;
    beginInsertRows(QModelIndex(), row, row);
    m_keys.insert(row, key);
    endInsertRows();
    connect(key, &KeyDefinition::keyDataChanged, this, &BlfSetModel::keyDataChanged);
}

void BlfSetModel::addKeyDefinitions(QList<KeyDefinition*> keys)
{
    for (KeyDefinition* key : keys)
        addKeyDefinition(key, -1);
}

void BlfSetModel::removeByKeyName(const QString& keyName)
{
    for (int row = 0; row < m_keys.size(); ++row) {
        if (m_keys.at(row)->keyName() == keyName) {
            beginRemoveRows(QModelIndex(), row, row);
            m_keys.removeAt(row);
            endRemoveRows();
            return;
        }
    }
}

void BlfSetModel::clear()
{
    if (m_keys.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_keys.size()) - 1);
    m_keys.clear();
    endRemoveRows();
}

void BlfSetModel::swap(int from, int to)
{
    const int count = int(m_keys.size());
    if (from >= 0 && to >= 0 && from < count && to < count && from != to) {
        beginResetModel();
        m_keys.swapItemsAt(from, to);
        endResetModel();
    }
    emit moved();
}

} // namespace data
