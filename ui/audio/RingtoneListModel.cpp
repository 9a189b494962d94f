#include "ui/audio/RingtoneListModel.h"

#include <QFileInfo>

namespace ui {

QHash<int, QByteArray> RingtoneListModel::roleNames() const
{
    QHash<int, QByteArray> names = QStringListModel::roleNames();
    names.insert(ShortDisplayRole, QByteArrayLiteral("shortDisplay"));
    return names;
}

QVariant RingtoneListModel::data(const QModelIndex& index, int role) const
{
    if (role != ShortDisplayRole)
        return QStringListModel::data(index, role);
    const QString baseName = QFileInfo(QStringListModel::data(index, Qt::DisplayRole).toString()).baseName();
    if (baseName == QLatin1String("SILENT"))
        return tr("Silent");
    return baseName;
}

} // namespace ui
