#include "data/ui/SqlJournal.h"

#include "data/Account.h"

namespace data::ui {

SqlJournal::SqlJournal(data::Account* parent)
    : QAbstractListModel(parent)
{ }

SqlJournal::~SqlJournal() = default;

int SqlJournal::rowCount(const QModelIndex&) const
{
    return 0;
}

QVariant SqlJournal::data(const QModelIndex&, int) const
{
    return {};
}

} // namespace data::ui
