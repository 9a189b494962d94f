#include "ui/followme/DeviceFamilyModel.h"

#include "data/account/Account.h"

namespace ui {

DeviceFamilyModel::DeviceFamilyModel(data::Account* account)
    : QAbstractListModel(account)
{ }

DeviceFamilyModel::~DeviceFamilyModel() = default;

int DeviceFamilyModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DeviceFamilyModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case NameRole:
        return row.name;
    case ValueRole:
        return row.value;
    case SectionRole:
        return row.value.startsWith(QLatin1String("devices")) ? tr("My devices") : tr("Device types");
    default:
        return {};
    }
}

QHash<int, QByteArray> DeviceFamilyModel::roleNames() const
{
    return { { NameRole, QByteArrayLiteral("name") }, { ValueRole, QByteArrayLiteral("val") },
        { SectionRole, QByteArrayLiteral("sec") } };
}

void DeviceFamilyModel::reset()
{
    beginResetModel();
    m_rows = { { QStringLiteral("5"), tr("All") }, { QStringLiteral("1"), tr("Mobile") },
        { QStringLiteral("2"), tr("Softphone") }, { QStringLiteral("3"), tr("Deskphone") },
        { QStringLiteral("4"), tr("Dect") } };
    endResetModel();
}

void DeviceFamilyModel::addDevice(const QSharedPointer<data::Device>& device)
{
    if (!device)
        return;
    const int last = int(m_rows.size());
    beginInsertRows(QModelIndex(), last, last);
    m_rows.append({ QStringLiteral("devices/device-%1").arg(device->id()), device->caption() });
    endInsertRows();
}

int DeviceFamilyModel::rowOf(const QString& value) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).value == value)
            return row;
    }
    return -1;
}

QString DeviceFamilyModel::displayName(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).name : QString();
}

} // namespace ui
