#pragma once

#include <QDebug>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace data {

// One connection to a log database.
struct LogDbConfig
{
    QSqlDatabase db;
    // Absolute path of the database file.
    QString file;
    // Name of the Qt SQL connection.
    QString connection;
    // Key of the log_settings row that holds the newest rowid already transmitted.
    QString logDbKey;
    // The connection is registered by whoever built the configuration and stays open.
    bool keep = true;
};

QDebug operator<<(QDebug debug, const LogDbConfig& config);

} // namespace data
