#pragma once

#include <QAbstractListModel>

namespace data {

// All labels of the user.
// Minimal until its subsystem lands: it holds no rows yet.
class LabelListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit LabelListModel(QObject* parent);
    ~LabelListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
};

} // namespace data
