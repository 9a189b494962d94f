#pragma once

#include "data/phonebook/AbstractPhonebookListModel.h"
#include "data/phonebook/PhonebookModelInformation.h"

namespace data {

// The entries of a PBX phonebook. Its rows are all rows of the book on the server, of which it
// holds one window (offset .. offset + limit - 1); reading a row outside the window while ready
// asks for another one through indexOutOfCachedRange.
class QuveraPhonebookListModel : public data::AbstractPhonebookListModel
{
    Q_OBJECT

public:
    explicit QuveraPhonebookListModel(QObject* parent = nullptr);
    ~QuveraPhonebookListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Installs a window of entries and the book's size around it.
    void setPhonebookEntries(const QList<PhonebookEntryPtr>& entries, const PhonebookModelInformation& info);
    void setModelInformation(const PhonebookModelInformation& info);

    int scrollPosition() const override { return m_scroll; }
    void setScrollPosition(int position) override;
    void clear() override;

    int total() const { return m_total; }
    int limit() const { return m_limit; }
    int offset() const { return m_offset; }
    // The smaller of offset + limit - 1 and total - 1.
    int lastCachedRow() const;

signals:
    void indexOutOfCachedRange(int index) const;

private:
    int m_total = 0;
    int m_limit = 0;
    int m_offset = 0;
    int m_scroll = 0;
    QString m_text;
    // Whether the next window moves the view to its scroll row.
    bool m_scrollOnUpdate = true;
};

} // namespace data
