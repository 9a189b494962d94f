#pragma once

#include "data/device/Device.h"

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>
#include <QString>

namespace data {
class Account;
}

namespace ui {

// The choices of a device selector: the five device types ("All", "Mobile", "Softphone",
// "Deskphone", "Dect", values "5" and "1" to "4"), then the user's own devices (values
// "devices/device-<id>", shown by caption), in two sections.
class DeviceFamilyModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { NameRole = Qt::UserRole + 1, ValueRole, SectionRole };

    explicit DeviceFamilyModel(data::Account* account);
    ~DeviceFamilyModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Back to the five device types.
    void reset();
    void addDevice(const QSharedPointer<data::Device>& device);

    // The first row of that value, -1 without one.
    int rowOf(const QString& value) const;
    QString displayName(int row) const;

private:
    struct Row
    {
        QString value;
        QString name;
    };
    QList<Row> m_rows;
};

} // namespace ui
