#pragma once

#include <QAbstractListModel>
#include <QList>

namespace ui {

// A list of whole numbers for a time picker: "name" shows each with two digits ("07"), "val" is
// the number itself.
class TwoDigitListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { NameRole = Qt::UserRole + 1, ValueRole };

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<int> values() const { return m_values; }
    // The row that holds the value, -1 where none does.
    Q_INVOKABLE int rowOf(int value) const { return int(m_values.indexOf(value)); }

protected:
    explicit TwoDigitListModel(QObject* parent = nullptr);
    ~TwoDigitListModel() override;

    // Replaces the rows (one model reset; nothing when the values are the same).
    void setValues(const QList<int>& values);

private:
    QList<int> m_values;
};

} // namespace ui
