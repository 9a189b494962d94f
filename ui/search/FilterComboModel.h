#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QString>

namespace ui {

// The choices of the search filter: row r is the label stored under key r, and its "filter" role
// is r itself.
class FilterComboModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { NameRole = Qt::UserRole, FilterRole };

    explicit FilterComboModel(QObject* parent = nullptr);
    ~FilterComboModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Inserts or replaces a label without telling the views.
    void add(int key, const QString& label);
    // Stores the label and reports the row of that key as changed.
    void updateValue(int key, const QString& label);
    QHash<int, QString> model() const { return m_labels; }

private:
    QHash<int, QString> m_labels;
};

} // namespace ui
