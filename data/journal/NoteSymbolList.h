#pragma once

#include "data/journal/NoteSymbol.h"

#include <QAbstractListModel>
#include <QList>

namespace data {

class SignedInUser;

// The note symbols a picker or the quick filter offers, in their order.
class NoteSymbolList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int size READ size CONSTANT)

public:
    // IconNameRole: the icon again, under a name that a button's own icon does not hide in a delegate.
    enum Roles {
        SymbolRole = Qt::UserRole,
        IconRole,
        ColorRole,
        ValueRole,
        NameRole,
        SectionRole,
        IconNameRole
    };

    explicit NoteSymbolList(SignedInUser* account);
    ~NoteSymbolList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int size() const { return int(m_symbols.size()); }
    // Inserts the symbol at row; a negative row (or one past the end) appends.
    void addItem(const NoteSymbol& symbol, int row = -1);
    QList<NoteSymbol> symbols() const { return m_symbols; }

private:
    QList<NoteSymbol> m_symbols;
};

} // namespace data
