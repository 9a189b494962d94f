#include "data/journal/NoteSymbolList.h"

#include "data/roster/SignedInUser.h"

namespace data {

NoteSymbolList::NoteSymbolList(SignedInUser* account)
    : QAbstractListModel(account)
{ }

NoteSymbolList::~NoteSymbolList() = default;

int NoteSymbolList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_symbols.size());
}

QVariant NoteSymbolList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_symbols.size())
        return {};
    const NoteSymbol& symbol = m_symbols.at(index.row());
    switch (role) {
    case SymbolRole:
        return QVariant::fromValue(symbol);
    case IconRole:
    case IconNameRole:
        return symbol.icon;
    case ColorRole:
        return symbol.color;
    case ValueRole:
        return int(symbol.iconVal);
    case NameRole:
        return symbol.name;
    case SectionRole:
        return symbol.section;
    default:
        return {};
    }
}

QHash<int, QByteArray> NoteSymbolList::roleNames() const
{
    return { { SymbolRole, "symbol" }, { IconRole, "icon" }, { ColorRole, "color" }, { ValueRole, "iconVal" },
        { NameRole, "name" }, { SectionRole, "section" }, { IconNameRole, "iconName" } };
}

void NoteSymbolList::addItem(const NoteSymbol& symbol, int row)
{
    if (row < 0 || row > m_symbols.size())
        row = int(m_symbols.size());
    beginInsertRows(QModelIndex(), row, row);
    m_symbols.insert(row, symbol);
    endInsertRows();
}

} // namespace data
