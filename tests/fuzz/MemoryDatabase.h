#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>

#include <cstdlib>

// The application object and an SQLite database in memory as the connection "fuzz", for the
// fuzz targets of the stores. Both are left to the end of the process: nothing is torn down after
// the run.
inline QSqlDatabase openMemoryDatabase(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    if (!db.open())
        std::abort();
    return db;
}
