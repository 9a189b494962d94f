#include "ui/phonebook/PhonebookFilterResultList.h"

PhonebookFilterResultList::PhonebookFilterResultList(QObject* parent)
    : QAbstractListModel(parent)
{ }

PhonebookFilterResultList::~PhonebookFilterResultList() = default;

int PhonebookFilterResultList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant PhonebookFilterResultList::data(const QModelIndex& index, int role) const
{
    // Qt's own roles carry nothing here.
    if (role < Qt::UserRole)
        return QVariant();
    const int row = index.row();
    const data::PhonebookEntryPtr entry = index.isValid() && row >= 0 && row < m_entries.size()
        ? m_entries.at(row)
        : data::PhonebookEntryPtr();
    if (!entry)
        return QVariant::fromValue(data::PhonebookEntryQmlProxy());
    switch (role) {
    case PhonebookEntryRole:
        return QVariant::fromValue(data::PhonebookEntryQmlProxy(entry));
    case FirstLetterRole:
        return entry->fullName().isEmpty() ? QStringLiteral(" ") : entry->fullName().left(1).toUpper();
    case FullNameRole:
        return entry->fullName();
    default:
        return QVariant::fromValue(data::PhonebookEntryQmlProxy());
    }
}

QHash<int, QByteArray> PhonebookFilterResultList::roleNames() const
{
    return { { PhonebookEntryRole, "phonebookEntry" }, { FirstLetterRole, "firstLetter" },
        { FullNameRole, "fullName" } };
}

void PhonebookFilterResultList::clear()
{
    if (m_entries.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_entries.size()) - 1);
    m_entries.clear();
    endRemoveRows();
}

void PhonebookFilterResultList::addSearchResults(const QList<data::PhonebookEntryPtr>& entries)
{
    for (const data::PhonebookEntryPtr& entry : entries) {
        const int row = int(m_entries.size());
        beginInsertRows(QModelIndex(), row, row);
        m_entries.append(entry);
        endInsertRows();
    }
}

void PhonebookFilterResultList::removeByName(const QString& name)
{
    for (int row = int(m_entries.size()) - 1; row >= 0; --row) {
        if (m_entries.at(row) && m_entries.at(row)->name() == name) {
            beginRemoveRows(QModelIndex(), row, row);
            m_entries.removeAt(row);
            endRemoveRows();
            return;
        }
    }
}

void PhonebookFilterResultList::setState(const State& state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}
