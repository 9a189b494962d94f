#pragma once

#include "data/device/LocationList.h"

#include <QAbstractListModel>

namespace data {

class Account;

// The user's devices on the PBX.
// Minimal until its subsystem lands: it holds no rows yet.
class DeviceList : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit DeviceList(data::Account* parent, LocationList* locations);
    ~DeviceList() override;

    LocationList* locations() const { return m_locations; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    LocationList* m_locations = nullptr;
};

} // namespace data
