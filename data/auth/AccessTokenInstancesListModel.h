#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace data {

// The instance names granted by the current access token.
class AccessTokenInstancesListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { InstanceNameRole = Qt::UserRole };

    explicit AccessTokenInstancesListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces the list without model signals; the proxy is invalidated by its owner.
    void setInstances(const QStringList& instances);

private:
    QStringList m_instances;
};

} // namespace data
