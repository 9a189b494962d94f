#pragma once

#include <QAbstractListModel>
#include <QList>

namespace ui {

// The delays, in seconds, a device's follow-me settings offer. A value asked for that is not in
// the list is appended and stays for the program's life (ui::FollowMeController::getCurrentDelayIndex).
class DelayModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { NameRole = Qt::UserRole + 1, ValueRole };

    explicit DelayModel(QObject* parent = nullptr);
    ~DelayModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<int> values() const { return m_values; }
    // The row of the value, appended when missing.
    int indexOf(int value);

protected:
    DelayModel(QList<int> values, QObject* parent);
    // What the "name" role shows for a value.
    virtual QVariant displayValue(int value) const;

private:
    QList<int> m_values;
};

} // namespace ui
