#include "ui/audio/AudioDeviceListProxyModel.h"

#include "ui/audio/AudioDeviceListModel.h"

namespace ui {

int AudioDeviceListProxyModel::getModelIndexFromProxy(int row) const
{
    const QModelIndex source = mapToSource(index(row, 0));
    return source.isValid() ? source.row() : -1;
}

bool AudioDeviceListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex source = sourceModel()->index(sourceRow, 0, sourceParent);
    const auto* device
        = sourceModel()->data(source, AudioDeviceListModel::DeviceRole).value<data::AudioDevice*>();
    return device && device->isActive();
}

bool AudioDeviceListProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QString a = sourceModel()->data(left, AudioDeviceListModel::CaptionRole).toString();
    const QString b = sourceModel()->data(right, AudioDeviceListModel::CaptionRole).toString();
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

} // namespace ui
