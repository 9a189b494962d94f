#include "data/phonebook/QuveraPhonebookListModel.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcQuveraPhonebookListModel, "data.QuveraPhonebookListModel")

namespace data {

QuveraPhonebookListModel::QuveraPhonebookListModel(QObject* parent)
    : AbstractPhonebookListModel(parent)
{
    connect(
        this, &QuveraPhonebookListModel::indexOutOfCachedRange, this, [this] { m_scrollOnUpdate = false; });
    connect(
        this, &AbstractPhonebookListModel::doFetchFromPosition, this, [this] { m_scrollOnUpdate = true; });
    connect(this, &AbstractPhonebookListModel::doFetchFromLetter, this, [this] { m_scrollOnUpdate = true; });
}

QuveraPhonebookListModel::~QuveraPhonebookListModel() = default;

int QuveraPhonebookListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_total;
}

int QuveraPhonebookListModel::lastCachedRow() const
{
    return qMin(m_offset + m_limit - 1, m_total - 1);
}

QVariant QuveraPhonebookListModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (role < Qt::UserRole)
        return QVariant();
    if (!index.isValid() || row < 0 || row >= m_total)
        return QVariant::fromValue(PhonebookEntryQmlProxy());
    if (row >= m_offset && row <= lastCachedRow() && row - m_offset < m_entries.size())
        return entryData(m_entries.at(row - m_offset), role);
    if (state() == PhonebookIsReady) {
        qCWarning(lcQuveraPhonebookListModel)
            << "index out of range" << row << "cached position" << m_offset << lastCachedRow();
        emit indexOutOfCachedRange(row);
    }
    return QVariant::fromValue(PhonebookEntryQmlProxy());
}

void QuveraPhonebookListModel::setPhonebookEntries(
    const QList<PhonebookEntryPtr>& entries, const PhonebookModelInformation& info)
{
    const bool sameBook = qMax(0, info.total) == m_total;
    if (!sameBook)
        beginResetModel();
    // A window never holds more than its limit.
    m_entries = entries.mid(0, qMax(0, info.limit));
    if (!sameBook) {
        m_total = qMax(0, info.total);
        endResetModel();
    }
    setModelInformation(info);
    const int last = lastCachedRow();
    if (m_offset <= last)
        emit dataChanged(index(m_offset), index(last));
}

void QuveraPhonebookListModel::setModelInformation(const PhonebookModelInformation& info)
{
    const int total = qMax(0, info.total);
    auto store = [this, &info, total] {
        m_total = total;
        m_limit = info.limit;
        m_offset = info.offset;
        m_scroll = info.scroll;
        m_text = info.text;
    };
    if (total != m_total) {
        // Another total means another result (a new search, letter or book): the rows before
        // the new window are not the old rows moved down, so the model starts afresh rather
        // than announcing rows inserted or removed at the top.
        beginResetModel();
        store();
        endResetModel();
    } else {
        store();
    }
    if (m_scrollOnUpdate)
        emit scrollPositionChanged();
}

void QuveraPhonebookListModel::setScrollPosition(int position)
{
    qCDebug(lcQuveraPhonebookListModel) << "set scroll position " << position;
    m_scroll = position;
    emit scrollPositionChanged();
}

void QuveraPhonebookListModel::clear()
{
    // All rows of the book go, not just the window: the row count is the book's total, and it
    // must read 0 once the removal ends.
    if (m_total > 0) {
        beginRemoveRows(QModelIndex(), 0, m_total - 1);
        m_entries.clear();
        m_total = 0;
        endRemoveRows();
    } else {
        m_entries.clear();
    }
    AbstractPhonebookListModel::clear();
    m_limit = 0;
    m_offset = 0;
    m_scroll = 0;
    m_text.clear();
}

} // namespace data
