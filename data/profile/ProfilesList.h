#pragma once

#include <QAbstractListModel>

namespace data::profile {

// The user's presence profiles.
// Minimal until its subsystem lands: it holds no profiles yet.
class ProfilesList : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ProfilesList(QObject* parent);
    ~ProfilesList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void clear();

signals:
    void listChanged();
};

} // namespace data::profile
