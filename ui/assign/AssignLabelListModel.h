#pragma once

#include "ui/assign/AssignLabel.h"

#include <QAbstractListModel>
#include <QList>

namespace data {
class LabelListModel;
}

namespace ui {

// The label pick list of the phonebook-entry editor: every label of the catalogue (the invisible
// ones for phonebook managers only) with its tick and value, pre-filled from the entry's labels
// and written back into them.
class AssignLabelListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { LabelRole = Qt::UserRole + 1 };

    explicit AssignLabelListModel(QObject* parent = nullptr);
    ~AssignLabelListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void clear();
    Q_INVOKABLE void reset(
        data::LabelListModel* allLabels, data::LabelListModel* assigned, bool isPhonebookManger);
    // False while a ticked label has no value.
    Q_INVOKABLE bool isValid() const;
    // Replaces the labels with the ticked rows that have a value.
    Q_INVOKABLE void syncBack(data::LabelListModel* labels) const;

    QList<AssignLabelPtr> rows() const { return m_rows; }

private:
    QList<AssignLabelPtr> m_rows;
};

} // namespace ui
