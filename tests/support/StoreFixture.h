#pragma once

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "service/call/CallControlService.h"
#include "service/store/SettingsStore.h"
#include "service/store/StoreService.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

// A registry with the settings store, the store service and the toast service on a temporary
// user directory, wired and started as the client starts them. One per test program: the settings
// store locks the user directory for the life of the process.
class StoreFixture
{
public:
    StoreFixture();

    void start();

    data::Account* account() const { return registry.accountShared().data(); }
    QString dbPath() const { return dir.filePath(QStringLiteral("client.db")); }

    // Statements on the store service's connection.
    bool exec(const QString& sql) const;
    QVariant scalar(const QString& sql) const;
    // Every row of the query's result, its columns joined by "|".
    QStringList rows(const QString& sql) const;

    QTemporaryDir dir;
    service::Registry registry;
    service::SettingsStore* settings = nullptr;
    service::StoreService* storeService = nullptr;
    service::ToastService* toasts = nullptr;
};
