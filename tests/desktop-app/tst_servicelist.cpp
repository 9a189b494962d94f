#include "desktop-app/ServiceList.h"
#include "service/store/registry/AbstractService.h"
#include "service/store/registry/Registry.h"

#include <QTest>

class TestServiceList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The list is the start order: no service of the client starts out of its place in the list
    // (a priority of its own would move it), and every entry takes part in the passes.
    void startOrderIsTheListsOrder()
    {
        service::Registry registry;
        ServiceList::registerAll(&registry);
        const QList<QSharedPointer<QObject>> listed = registry.listServices();
        QVERIFY(!listed.isEmpty());
        for (const QSharedPointer<QObject>& service : listed)
            QVERIFY2(
                qobject_cast<service::AbstractService*>(service.data()), service->metaObject()->className());

        const QList<QSharedPointer<service::AbstractService>> started = registry.sortServices();
        QCOMPARE(started.size(), listed.size());
        for (qsizetype i = 0; i < started.size(); ++i)
            QCOMPARE(started.at(i)->metaObject()->className(), listed.at(i)->metaObject()->className());
    }
};

QTEST_MAIN(TestServiceList)
#include "tst_servicelist.moc"
