#pragma once

#include <QStringListModel>

namespace ui {

// Tone files by path, and the marker "SILENT"; the role "shortDisplay" gives the file's base name,
// or "Silent" for the marker.
class RingtoneListModel : public QStringListModel
{
    Q_OBJECT

public:
    enum Roles {
        ShortDisplayRole = Qt::UserRole + 1,
    };

    using QStringListModel::QStringListModel;

    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex& index, int role) const override;
};

} // namespace ui
