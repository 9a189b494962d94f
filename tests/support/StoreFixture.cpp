/*
 * Wires real services over a temporary directory and gives tests SQL access through the store
 * service's connection. The constructor registers the services and connects the toast sink;
 * start() then configures them all before it initialises them, so a test can still change the
 * setup in between.
 */
#include "support/StoreFixture.h"

StoreFixture::StoreFixture()
{
    QCoreApplication::setApplicationName(QStringLiteral("quvera"));
    qputenv("QV_USERDIR", dir.path().toUtf8());
    account()->environment()->setClientDbPath(dbPath());

    settings = new service::SettingsStore;
    settings->setPriority(10);
    registry.add(settings);
    storeService = new service::StoreService;
    storeService->setPriority(15);
    registry.add(storeService);
    toasts = new service::ToastService;
    registry.add(toasts);
    storeService->setToastSink(registry.get<service::ToastService>());
    registry.add(new service::CallControlService);
}

void StoreFixture::start()
{
    registry.configureServices();
    registry.initServices();
}

bool StoreFixture::exec(const QString& sql) const
{
    QSqlQuery query(storeService->store());
    if (!query.exec(sql)) {
        qWarning() << sql << query.lastError();
        return false;
    }
    return true;
}

// A failed statement and a result without rows both give an invalid QVariant, with no warning
// logged.
QVariant StoreFixture::scalar(const QString& sql) const
{
    QSqlQuery query(storeService->store());
    if (!query.exec(sql) || !query.next())
        return {};
    return query.value(0);
}

QStringList StoreFixture::rows(const QString& sql) const
{
    QStringList result;
    QSqlQuery query(storeService->store());
    if (!query.exec(sql))
        qWarning() << sql << query.lastError();
    // After a failed statement next() is false, so the result stays empty. NULL becomes empty
    // text: 1, NULL, 'a' gives "1||a".
    while (query.next()) {
        QStringList columns;
        for (int i = 0; i < query.record().count(); ++i)
            columns << query.value(i).toString();
        result << columns.join(QLatin1Char('|'));
    }
    return result;
}
