#pragma once

#include <QObject>
#include <QSqlDatabase>

namespace service::store {

// The one SQL transaction on the client database that every store shares while it is alive.
// Each store operation that joins it adds a usage; each that succeeds adds a success. When the
// last holder lets go it commits if every usage succeeded, and rolls back otherwise.
class StoreTransaction : public QObject
{
    Q_OBJECT

public:
    explicit StoreTransaction(QSqlDatabase database);
    ~StoreTransaction() override;

    void incrementUsage();
    void incrementSuccessful();

    int usageCount() const { return m_usageCount; }
    int successCount() const { return m_successCount; }

Q_SIGNALS:
    // Emitted as the transaction ends: whether its writes are now stored.
    void finished(bool committed);

private:
    QSqlDatabase m_database;
    int m_usageCount = 1;
    int m_successCount = 0;
    bool m_began = false;
};

} // namespace service::store
