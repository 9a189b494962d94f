#pragma once

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QVariant>

namespace data::ui::search {

// One result that the user opened from the global search: the found item as the view shows it
// (the QML proxy of a contact, phonebook entry, chat message or journal entry), its kind and when
// the user last opened it.
class SearchResult : public QObject
{
    Q_OBJECT

public:
    enum ResultType { ContactsResult = 1, PhonebookResult = 2, ChatResult = 3, JournalResult = 4 };
    Q_ENUM(ResultType)

    SearchResult(const QVariant& data, const ResultType& type, const QDateTime& lastSearchedTimestamp);
    ~SearchResult() override;

    static QSharedPointer<SearchResult> newShared(
        const QVariant& data, const ResultType& type, const QDateTime& lastSearchedTimestamp);

    QVariant data() const { return m_data; }
    ResultType type() const { return m_type; }
    // Emits typeChanged also for an unchanged value.
    void setType(const ResultType& type);
    QDateTime lastSearchedTimestamp() const { return m_lastSearchedTimestamp; }
    void setLastSearchedTimestamp(const QDateTime& timestamp);

Q_SIGNALS:
    void typeChanged();

private:
    QVariant m_data;
    ResultType m_type;
    QDateTime m_lastSearchedTimestamp;
};

using SearchResultPtr = QSharedPointer<SearchResult>;

} // namespace data::ui::search
