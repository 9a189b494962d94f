#include "data/chat/FileTransferInfoListModel.h"

namespace data {

FileTransferInfoListModel::FileTransferInfoListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

int FileTransferInfoListModel::rowCount(const QModelIndex&) const
{
    return size();
}

QVariant FileTransferInfoListModel::data(const QModelIndex& index, int role) const
{
    if (role != InfoRole || index.row() < 0 || index.row() >= size())
        return {};
    return QVariant::fromValue(m_infos.at(index.row()));
}

QHash<int, QByteArray> FileTransferInfoListModel::roleNames() const
{
    return { { InfoRole, "info" } };
}

void FileTransferInfoListModel::clear()
{
    if (!m_infos.isEmpty()) {
        beginResetModel();
        m_infos.clear();
        endResetModel();
    }
    Q_EMIT sizeChanged();
}

void FileTransferInfoListModel::addFileTransferInfo(const util::FileTransferInfo& info)
{
    beginInsertRows(QModelIndex(), size(), size());
    m_infos.append(info);
    endInsertRows();
    Q_EMIT sizeChanged();
}

void FileTransferInfoListModel::select(const QUuid& id)
{
    for (auto& info : m_infos)
        info.selected = info.id == id;
}

void FileTransferInfoListModel::selectRow(int row)
{
    for (int i = 0; i < size(); ++i)
        m_infos[i].selected = i == row;
}

void FileTransferInfoListModel::selectFirst()
{
    selectRow(0);
}

void FileTransferInfoListModel::selectLast()
{
    selectRow(size() - 1);
}

void FileTransferInfoListModel::removeRow(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    m_infos.removeAt(row);
    endRemoveRows();
    Q_EMIT sizeChanged();
}

void FileTransferInfoListModel::removeSelected()
{
    int removed = -1;
    for (int i = 0; i < size(); ++i) {
        if (m_infos.at(i).selected) {
            removed = i;
            break;
        }
    }
    if (removed >= 0)
        removeRow(removed);
    if (m_infos.isEmpty())
        return;
    if (removed < 0) {
        if (size() == 1)
            selectFirst();
        return;
    }
    if (removed < size() && size() > 1)
        selectRow(removed);
    else
        selectLast();
}

void FileTransferInfoListModel::removeById(const QUuid& id)
{
    int removed = -1;
    bool wasSelected = false;
    for (int i = 0; i < size(); ++i) {
        if (m_infos.at(i).id == id) {
            removed = i;
            wasSelected = m_infos.at(i).selected;
            break;
        }
    }
    if (removed >= 0)
        removeRow(removed);
    if (m_infos.isEmpty())
        return;
    if (size() == 1) {
        selectFirst();
        return;
    }
    if (removed >= 0 && wasSelected) {
        if (removed < size())
            selectRow(removed);
        else
            selectLast();
    }
}

util::FileTransferInfo FileTransferInfoListModel::selected() const
{
    for (const auto& info : m_infos) {
        if (info.selected)
            return info;
    }
    return {};
}

} // namespace data
