#pragma once

#include "data/phonebook/AbstractPhonebookListModel.h"

namespace data {

// The entries of the local address book, all held at once. Fetch requests of the view only move
// the scroll position.
class ApplePhonebookListModel : public AbstractPhonebookListModel
{
    Q_OBJECT

public:
    // With keepEntries a clear() keeps the entries; setEntries() always replaces them.
    ApplePhonebookListModel(QObject* parent, bool keepEntries);
    ~ApplePhonebookListModel() override;

    int scrollPosition() const override { return m_scrollPosition; }
    void setScrollPosition(int position) override;
    void setEntries(const QList<PhonebookEntryPtr>& entries) override;
    void clear() override;

private:
    void onFetchFromPosition(int position);
    void onFetchFromLetter(QChar letter);
    void empty();

    bool m_keepEntries = false;
    int m_scrollPosition = 0;
};

} // namespace data
