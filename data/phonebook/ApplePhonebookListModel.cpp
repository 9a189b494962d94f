#include "data/phonebook/ApplePhonebookListModel.h"

namespace data {

ApplePhonebookListModel::ApplePhonebookListModel(QObject* parent, bool keepEntries)
    : AbstractPhonebookListModel(parent)
    , m_keepEntries(keepEntries)
{
    setState(PhonebookIsReady);
    connect(this, &AbstractPhonebookListModel::doFetchFromPosition, this,
        &ApplePhonebookListModel::onFetchFromPosition);
    connect(this, &AbstractPhonebookListModel::doFetchFromLetter, this,
        &ApplePhonebookListModel::onFetchFromLetter);
}

ApplePhonebookListModel::~ApplePhonebookListModel() = default;

void ApplePhonebookListModel::setScrollPosition(int position)
{
    if (position == m_scrollPosition)
        return;
    m_scrollPosition = position;
    emit scrollPositionChanged();
}

void ApplePhonebookListModel::setEntries(const QList<PhonebookEntryPtr>& entries)
{
    empty();
    AbstractPhonebookListModel::setEntries(entries);
}

void ApplePhonebookListModel::clear()
{
    if (!m_keepEntries)
        empty();
}

void ApplePhonebookListModel::empty()
{
    AbstractPhonebookListModel::clear();
}

void ApplePhonebookListModel::onFetchFromPosition(int position)
{
    if (position < rowCount())
        setScrollPosition(position);
}

void ApplePhonebookListModel::onFetchFromLetter(QChar letter)
{
    if (letter == QLatin1Char('#')) {
        setScrollPosition(0);
        return;
    }
    const char16_t wanted = letter.toLower().unicode();
    for (int row = 0; row < m_entries.size(); ++row) {
        const QString name = m_entries.at(row)->fullName();
        if (name.isEmpty())
            continue;
        const char16_t initial = name.at(0).toLower().unicode();
        if (initial >= u'a' && initial <= u'z' && initial >= wanted) {
            setScrollPosition(row);
            return;
        }
    }
    if (!m_entries.isEmpty())
        setScrollPosition(int(m_entries.size()) - 1);
}

} // namespace data
