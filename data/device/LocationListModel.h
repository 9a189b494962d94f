#pragma once

#include "data/device/DynamicLocation.h"

#include <QAbstractListModel>
#include <QList>

namespace data {

// The locations the user may log into, for the location picker: "location" (a
// DynamicLocationQmlProxy) and "displayName" of each row. Its rows are replaced whole.
class LocationListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        LocationRole = Qt::UserRole,
        DisplayNameRole,
    };

    explicit LocationListModel(QObject* parent = nullptr);
    ~LocationListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<DynamicLocationPtr> locations() const { return m_locations; }
    // Replaces the rows in one model reset.
    void setLocations(const QList<DynamicLocationPtr>& locations);

private:
    QList<DynamicLocationPtr> m_locations;
};

} // namespace data
