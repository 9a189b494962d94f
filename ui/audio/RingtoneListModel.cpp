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
    // The tones the program ships are named in the user's language; a file of the user's own
    // keeps its name.
    if (baseName == QLatin1String("Electronic"))
        return tr("Electronic");
    if (baseName == QLatin1String("Bell"))
        return tr("Bell");
    if (baseName == QLatin1String("Classic"))
        return tr("Classic");
    if (baseName == QLatin1String("Coins"))
        return tr("Coins");
    if (baseName == QLatin1String("Chime"))
        return tr("Chime");
    return baseName;
}

} // namespace ui
