#pragma once

#include "service/store/registry/AbstractDynamicService.h"

#include <QSharedPointer>
#include <QString>

class QSqlQueryModel;

namespace service::store {
class JournalStore;
}

namespace service::provider {

class JournalSqlQueryModel;

// The call-history part of the global search: the entries whose name, number, labels, notes or
// transcription hold the text, listed up to the number of hits asked for (-1: all), and the number of
// all hits for the section's title.
class JournalSearchProvider : public AbstractDynamicService
{
    Q_OBJECT

public:
    JournalSearchProvider();
    ~JournalSearchProvider() override;

    void init() override;

    void find(const QString& needle, int first);
    QSqlQueryModel* searchResults() const;
    int allCount() const { return m_allCount; }
    void setAllCount(int count);

Q_SIGNALS:
    void countChanged();

private:
    QSharedPointer<store::JournalStore> m_store;
    JournalSqlQueryModel* m_model = nullptr;
    int m_allCount = 0;
};

} // namespace service::provider
