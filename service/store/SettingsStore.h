#pragma once

#include "service/store/AbstractStore.h"

#include <QCommandLineParser>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLockFile>
#include <QMap>
#include <QProcessEnvironment>
#include <QSharedPointer>
#include <QStringList>

class QCoreApplication;
#include <QUuid>
#include <QVariant>

#include <memory>

namespace service {

// The client's persistent per-user settings (table settings of the client database) and the layered
// lookup of an option: command line, environment variable "QV_" + name, settings table, cache table,
// default. Also owns the program's one command-line parser, the user directory with its lock file
// "client.lock" and the installation id.
class SettingsStore : public store::AbstractStore
{
    Q_OBJECT

public:
    SettingsStore();
    ~SettingsStore() override;

    // Class-wide, usable before any service exists.
    static QDir findUserDir();
    static bool isUserDirLocked();
    // Takes the user directory's lock for this process before the services start; the store keeps
    // it once it starts. False when another process holds it (a running client); true when taken,
    // or when it could not be made (the store's start tells of that).
    static bool lockUserDir();
    static QCommandLineParser* cmdLineParser();
    static QProcessEnvironment environment();
    static QUuid installationId();

    void configure() override;
    void init() override;
    void stop() override;

    QDir userDir() const;
    bool isStoreOpened();

    // Layered lookup. An empty option, key or envName skips that source; emptyDefault is returned
    // for an option given on the command line without a value (as a flag always is).
    QVariant getValue(const QString& option, const QString& key, const QString& envName,
        const QVariant& defaultValue, const QVariant& emptyDefault);
    QVariant getValue(
        const QString& option, const QString& key, const QString& envName, const QVariant& defaultValue);
    bool isSet(const QString& option, const QString& key, const QString& envName);

    // Reads of the settings table; the default while the database is not open or the row is missing.
    // A table that does not exist yet (a new database before its migration) holds no value.
    QVariant getValue(const QString& key, const QVariant& defaultValue = QVariant());
    // The same read, telling a missing value from one that could not be read.
    enum class Read { Found, Absent, Failed };
    Read readValue(const QString& key, QVariant* value);
    template<typename T>
    T getValueAs(const QString& key, T defaultValue)
    {
        return getValue(key, QVariant::fromValue(defaultValue)).template value<T>();
    }
    bool getValueAsBool(const QString& key, bool defaultValue);
    QString getValueAsString(const QString& key, const QString& defaultValue = QString());
    QByteArray getValueAsByteArray(const QString& key, const QByteArray& defaultValue = QByteArray());
    QJsonObject getValueAsJson(const QString& key);
    QStringList getValueAsStringList(const QString& key, const QStringList& defaultList = QStringList());
    QVariant getUpdated(const QString& key);
    bool keyExists(const QString& key);
    QMap<QString, QString> getValues(
        const QString& prefix, const QMap<QString, QString>& defaults = QMap<QString, QString>());
    QMap<QString, QVariant> getValuesAsVariantMap(
        const QString& prefix, const QMap<QString, QVariant>& defaults = QMap<QString, QVariant>());

    bool cacheKeyExists(const QString& key);
    QString cacheGetValue(const QString& key, const QString& defaultText = QString());

    // Writes; true only once the value is stored: on its own a write commits, inside a caller's
    // transaction it is one part of it. False on failure or while the database is not open.
    bool setString(const QString& key, const QString& value);
    bool setByteArray(const QString& key, const QByteArray& value);
    bool setInt(const QString& key, qint64 value);
    bool setUInt(const QString& key, quint64 value);
    bool setBool(const QString& key, bool value);
    bool setJsonObject(const QString& key, const QJsonObject& value);
    bool setJsonArray(const QString& key, const QJsonArray& value);
    bool setStringList(const QString& key, const QStringList& value);
    bool setStringMap(const QMap<QString, QString>& values);
    bool setIntMap(const QMap<QString, qint64>& values);
    bool insertOrUpdate(const QString& key, const QVariant& value);
    bool deleteAny(const QString& prefix);

    // Deletes the locally cached server data for a resynchronisation from scratch, together with
    // the marks of the last sync, in one transaction: all of it or nothing.
    bool clearCacheTables();

Q_SIGNALS:
    // The start cannot go on: the user directory cannot be written (its disk is full, or it is not
    // writable). message tells the user why; once the signal returns, the program ends.
    void userDirUnwritable(const QString& message);

private:
    void setupLockFile();
    void reportUnwritableUserDir();
    void processCommandLine(const QCoreApplication& app);
    bool deleteKey(const QString& key);
    Read readColumn(const QString& table, const QString& column, const QString& key, QVariant* value);
    Read tableExists(const QString& table);

    std::unique_ptr<QLockFile> m_lockFile;
};

} // namespace service
