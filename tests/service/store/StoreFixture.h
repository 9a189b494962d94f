#pragma once

#include "data/Account.h"
#include "data/Environment.h"
#include "service/registry/Registry.h"
#include "service/settings/SettingsStore.h"
#include "service/store/StoreService.h"
#include "service/toast/ToastService.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

// A registry with the settings store, the store service and the toast service on a temporary
// user directory, started as the client starts them. One per test program: the settings store
// locks the user directory for the life of the process.
class StoreFixture
{
public:
    StoreFixture()
    {
        QCoreApplication::setApplicationName(QStringLiteral("quvera"));
        qputenv("QV_USERDIR", dir.path().toUtf8());
        account()->environment()->setClientDbPath(dir.filePath(QStringLiteral("client.db")));

        settings = new service::SettingsStore;
        settings->setPriority(10);
        registry.add(settings);
        storeService = new service::StoreService;
        storeService->setPriority(15);
        registry.add(storeService);
        toasts = new service::ToastService;
        registry.add(toasts);
    }

    void start()
    {
        registry.configureServices();
        registry.initServices();
    }

    data::Account* account() const { return registry.accountShared().data(); }
    QString dbPath() const { return dir.filePath(QStringLiteral("client.db")); }

    bool exec(const QString& sql) const
    {
        QSqlQuery query(storeService->store());
        if (!query.exec(sql)) {
            qWarning() << sql << query.lastError();
            return false;
        }
        return true;
    }

    QVariant scalar(const QString& sql) const
    {
        QSqlQuery query(storeService->store());
        if (!query.exec(sql) || !query.next())
            return {};
        return query.value(0);
    }

    // Every row of the query's result, its columns joined by "|".
    QStringList rows(const QString& sql) const
    {
        QStringList result;
        QSqlQuery query(storeService->store());
        if (!query.exec(sql))
            qWarning() << sql << query.lastError();
        while (query.next()) {
            QStringList columns;
            for (int i = 0; i < query.record().count(); ++i)
                columns << query.value(i).toString();
            result << columns.join(QLatin1Char('|'));
        }
        return result;
    }

    QTemporaryDir dir;
    service::Registry registry;
    service::SettingsStore* settings = nullptr;
    service::StoreService* storeService = nullptr;
    service::ToastService* toasts = nullptr;
};
