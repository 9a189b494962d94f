#pragma once

#include <QAbstractListModel>

namespace data {

class Account;

// The file transfers of the chat.
// Minimal until its subsystem lands: it holds no rows yet.
class FileTransferList : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit FileTransferList(data::Account* parent);
    ~FileTransferList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
};

} // namespace data
