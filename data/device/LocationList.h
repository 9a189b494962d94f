#pragma once

#include "cmd/location/LocationList.h"

#include <QAbstractListModel>
#include <QStringList>

namespace data {

// The user's follow-me locations.
// Minimal until its subsystem lands: the names of the locations the server sent last.
class LocationList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { NameRole = Qt::UserRole };

    explicit LocationList(QObject* parent);
    ~LocationList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void onCurrentLocationReceived(const qv::cmd::location::LocationList& locations);

private:
    QStringList m_names;
};

} // namespace data
