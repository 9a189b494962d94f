#include "data/chat/FileTransferList.h"

#include "data/Account.h"

namespace data {

FileTransferList::FileTransferList(data::Account* parent)
    : QAbstractListModel(parent)
{ }

FileTransferList::~FileTransferList() = default;

int FileTransferList::rowCount(const QModelIndex&) const
{
    return 0;
}

QVariant FileTransferList::data(const QModelIndex&, int) const
{
    return {};
}

} // namespace data
