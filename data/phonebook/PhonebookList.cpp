#include "data/phonebook/PhonebookList.h"

#include "data/Account.h"

namespace data {

PhonebookList::PhonebookList(data::Account* parent)
    : QAbstractListModel(parent)
{ }

PhonebookList::~PhonebookList() = default;

int PhonebookList::rowCount(const QModelIndex&) const
{
    return 0;
}

QVariant PhonebookList::data(const QModelIndex&, int) const
{
    return {};
}

} // namespace data
