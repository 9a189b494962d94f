#pragma once

class QLoggingCategory;
class QSqlDriver;

namespace service::store {

// Where a write that the client database refuses for want of room is reported: the disk or the
// database full, or a file of the database that cannot be made (see isSqliteOutOfSpace()). The
// owner of a connection (the store service) hangs its sink on the connection's driver, so that
// every statement of the stores and every commit of their transactions on it reaches the sink,
// which tells the user.
class WriteFailureSink
{
public:
    virtual ~WriteFailureSink() = default;

    // A write failed with that primary SQLite result code; category names where.
    virtual void writeRefused(const QLoggingCategory& category, int primaryCode) = 0;

    // The sink of the connection of driver; null when it has none.
    static WriteFailureSink* of(const QSqlDriver* driver);
    // Hangs sink on driver's connection (null takes it off).
    static void attach(QSqlDriver* driver, WriteFailureSink* sink);
};

} // namespace service::store
