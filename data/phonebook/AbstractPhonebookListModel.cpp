#include "data/phonebook/AbstractPhonebookListModel.h"

#include "util/phone/NumberCanonicalizer.h"

#include <QLocale>

namespace data {

AbstractPhonebookListModel::AbstractPhonebookListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

AbstractPhonebookListModel::~AbstractPhonebookListModel() = default;

int AbstractPhonebookListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant AbstractPhonebookListModel::data(const QModelIndex& index, int role) const
{
    // Qt's own roles (display, tool tip, size hint ...) carry nothing here.
    if (role < Qt::UserRole)
        return QVariant();
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.size())
        return QVariant::fromValue(PhonebookEntryQmlProxy());
    return entryData(m_entries.at(index.row()), role);
}

QVariant AbstractPhonebookListModel::entryData(const PhonebookEntryPtr& entry, int role)
{
    if (role < Qt::UserRole)
        return QVariant();
    if (!entry)
        return QVariant::fromValue(PhonebookEntryQmlProxy());
    switch (role) {
    case ItemRole:
    case PhonebookEntryRole:
        return QVariant::fromValue(PhonebookEntryQmlProxy(entry));
    case FirstLetterRole: {
        const QString name = entry->fullName();
        return name.isEmpty() ? QStringLiteral(" ") : name.left(1).toUpper();
    }
    default:
        return QVariant::fromValue(PhonebookEntryQmlProxy());
    }
}

QHash<int, QByteArray> AbstractPhonebookListModel::roleNames() const
{
    return { { ItemRole, "item" }, { FirstLetterRole, "firstLetter" },
        { PhonebookEntryRole, "phonebookEntry" } };
}

void AbstractPhonebookListModel::setState(const PhonebookState& state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

void AbstractPhonebookListModel::setEntries(const QList<PhonebookEntryPtr>& entries)
{
    const QLocale locale = QLocale::system();
    clear();
    QList<PhonebookEntryPtr> present;
    for (const PhonebookEntryPtr& entry : entries) {
        if (entry)
            present.append(entry);
    }
    if (!present.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, int(present.size()) - 1);
        for (const PhonebookEntryPtr& entry : present) {
            PhonebookEntry* raw = entry.data();
            const QWeakPointer<PhonebookEntry> weak = entry;
            connect(raw, &PhonebookEntry::doSelect, this, [this, weak] {
                if (PhonebookEntryPtr selected = weak.toStrongRef())
                    emit selectedEntryChanged(selected);
            });
            for (const QString& number : entry->numbers()) {
                const QString canonical = util::canonicalizeNumber(number);
                if (canonical.isEmpty())
                    continue;
                m_numberMap.insert(canonical, entry);
                const QString shortened = util::canonicalizeAndShortenNumber(canonical, locale);
                if (!shortened.isEmpty() && shortened != canonical)
                    m_numberMap.insert(shortened, entry);
            }
            m_entries.append(entry);
        }
        endInsertRows();
    }
    emit entriesChanged();
}

void AbstractPhonebookListModel::clear()
{
    if (m_entries.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, rowCount() - 1);
    m_entries.clear();
    m_numberMap.clear();
    endRemoveRows();
}

} // namespace data
