/*
 * Keeps the feed's items and, in a second list with the same row numbers, whether each is new, and
 * serves both to the views by role. setItems replaces both lists in one model reset; markNew
 * recomputes the flags alone against a set of seen identifiers, so the rows stay in place.
 */
#include "ui/announcement/AnnouncementListModel.h"

namespace ui {

AnnouncementListModel::AnnouncementListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

AnnouncementListModel::~AnnouncementListModel() = default;

int AnnouncementListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant AnnouncementListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Item& item = m_items.at(index.row());
    switch (role) {
    case IdRole:
        return item.id;
    case Qt::DisplayRole:
    case TitleRole:
        return item.title;
    case TextRole:
        return item.text;
    case DateRole:
        return item.date;
    case IsNewRole:
        return m_new.at(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> AnnouncementListModel::roleNames() const
{
    return { { IdRole, "announcementId" }, { TitleRole, "title" }, { TextRole, "text" }, { DateRole, "date" },
        { IsNewRole, "isNew" } };
}

void AnnouncementListModel::setItems(const QList<Item>& items, const QSet<QString>& seen)
{
    beginResetModel();
    m_items = items;
    m_new.clear();
    // One flag per item, in the same order: data and markNew use one row number for both lists, so
    // the two must stay equally long.
    for (const Item& item : items)
        m_new.append(!seen.contains(item.id));
    endResetModel();
}

void AnnouncementListModel::markNew(const QSet<QString>& seen)
{
    for (int row = 0; row < m_items.size(); ++row) {
        const bool isNew = !seen.contains(m_items.at(row).id);
        // A row is announced only if its flag flips. With a, b and c all new and seen holding a
        // and b, rows 0 and 1 signal and row 2 stays silent.
        if (m_new.at(row) == isNew)
            continue;
        m_new[row] = isNew;
        emit dataChanged(index(row), index(row), { IsNewRole });
    }
}

QStringList AnnouncementListModel::ids() const
{
    QStringList result;
    for (const Item& item : m_items)
        result << item.id;
    return result;
}

} // namespace ui
