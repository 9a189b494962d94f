#include "data/phonebook/PhonebookList.h"

#include "data/phonebook/AbstractPhonebook.h"
#include "data/phonebook/AbstractPhonebookListModel.h"
#include "data/roster/SignedInUser.h"

namespace data {

PhonebookList::PhonebookList(data::SignedInUser* account)
    : QAbstractListModel(account)
{
    if (account)
        connect(account, &SignedInUser::clearData, this, &PhonebookList::clear);
}

PhonebookList::~PhonebookList() = default;

void PhonebookList::addPhonebook(AbstractPhonebook* phonebook)
{
    if (!phonebook || byName(phonebook->name()))
        return;
    const int row = int(m_phonebooks.size());
    beginInsertRows(QModelIndex(), row, row);
    m_phonebooks.append(phonebook);
    endInsertRows();
    emit phonebookAdded(phonebook);
}

AbstractPhonebook* PhonebookList::byName(const QString& name) const
{
    for (AbstractPhonebook* phonebook : m_phonebooks) {
        if (phonebook->name() == name)
            return phonebook;
    }
    return nullptr;
}

void PhonebookList::removePhonebook(const QString& name)
{
    for (int row = 0; row < m_phonebooks.size(); ++row) {
        if (m_phonebooks.at(row)->name() == name) {
            beginRemoveRows(QModelIndex(), row, row);
            m_phonebooks.removeAt(row);
            endRemoveRows();
            return;
        }
    }
}

AbstractPhonebook* PhonebookList::get(int idx) const
{
    return idx >= 0 && idx < m_phonebooks.size() ? m_phonebooks.at(idx) : nullptr;
}

int PhonebookList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_phonebooks.size());
}

QVariant PhonebookList::data(const QModelIndex& index, int role) const
{
    AbstractPhonebook* phonebook = get(index.row());
    if (!index.isValid() || !phonebook)
        return {};
    if (role == TitleRole)
        return phonebook->title();
    return QVariant::fromValue(phonebook);
}

QHash<int, QByteArray> PhonebookList::roleNames() const
{
    return { { TitleRole, "title" }, { PhonebookRole, "phonebook" } };
}

void PhonebookList::clear()
{
    for (AbstractPhonebook* phonebook : m_phonebooks)
        phonebook->entries()->clear();
}

} // namespace data
