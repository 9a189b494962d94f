/*
 * Checks in which order the service registry runs its configure, init and stop passes, which
 * signals it emits and how long it keeps its services alive. Fixture services append each step to
 * one shared journal, which init() empties before every test, and steps() picks a single pass out
 * of it. The fixture classes differ in type alone, because the registry holds one entry per class.
 * Asking for an unregistered service ends the process, so main() doubles as a small helper program
 * that missingServiceEndsProgram() starts with a special argument.
 */
#include "service/store/registry/AbstractService.h"
#include "service/store/registry/Registry.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

// Every service of the fixture appends "<step>:<objectName>" to one shared journal.
QStringList* s_journal = nullptr;

// The name is read when a step runs, not at construction, so it is the one that the registry gave
// the service in add(). s_journal must point to a list for as long as a registry lives, since
// destroying a registry also runs a stop pass.
class RecordingService : public service::AbstractService
{
    Q_OBJECT

public:
    void configure() override { s_journal->append(QStringLiteral("configure:") + objectName()); }
    void init() override { s_journal->append(QStringLiteral("init:") + objectName()); }
    void stop() override { s_journal->append(QStringLiteral("stop:") + objectName()); }
};

// Empty on purpose of its type: the registry looks services up by class, so each participant needs
// a class of its own. Q_OBJECT gives it its own class name in the meta-object.
class LowService : public RecordingService
{
    Q_OBJECT
};

class MiddleService : public RecordingService
{
    Q_OBJECT
};

class HighService : public RecordingService
{
    Q_OBJECT
};

// More services for ties: with six of equal priority a hash order cannot pass for the order of
// registration by chance.
class FourthService : public RecordingService
{
    Q_OBJECT
};

class FifthService : public RecordingService
{
    Q_OBJECT
};

class SixthService : public RecordingService
{
    Q_OBJECT
};

} // namespace

namespace sample::nested {

// Derives from AbstractService directly and so writes nothing to the journal. Tests can add it to
// a registry without changing the expected steps.
class NamespacedService : public service::AbstractService
{
    Q_OBJECT
};

} // namespace sample::nested

class TestRegistry : public QObject
{
    Q_OBJECT

private:
    // The registry takes over the new object. The returned raw pointer stays valid while the
    // registry or another shared pointer holds the service, so it must not be deleted by the
    // caller.
    template<typename T>
    static T* addService(service::Registry& registry, int priority)
    {
        auto* service = new T();
        service->setPriority(priority);
        registry.add<T>(service);
        return service;
    }

    // The prefix includes the colon and is cut off the result: with "stop:", the entry
    // "stop:LowService" gives "LowService" and the entries of other passes are skipped.
    static QStringList steps(const QString& prefix)
    {
        QStringList result;
        for (const QString& entry : std::as_const(*s_journal)) {
            if (entry.startsWith(prefix))
                result.append(entry.mid(prefix.size()));
        }
        return result;
    }

    // Owned by the test object, so it outlives the registries that the test functions create
    // locally.
    QStringList m_journal;

private Q_SLOTS:
    void init()
    {
        // A registry that goes out of scope at the end of a test still journals its stop steps,
        // after that test's last check. Clearing here keeps them out of the next test.
        m_journal.clear();
        s_journal = &m_journal;
    }

    void passesFollowPriority_data()
    {
        // The three services keep their priorities in every row and the expected steps are the
        // same, so a row fails if the order of adding leaks into a pass.
        QTest::addColumn<QList<int>>("addOrder");
        // Indexes into {Low 10, Middle 100, High 130}.
        QTest::newRow("ascending") << QList<int> { 0, 1, 2 };
        QTest::newRow("descending") << QList<int> { 2, 1, 0 };
        QTest::newRow("mixed") << QList<int> { 1, 2, 0 };
    }

    void passesFollowPriority()
    {
        QFETCH(QList<int>, addOrder);
        service::Registry registry;
        for (const int which : addOrder) {
            if (which == 0)
                addService<LowService>(registry, 10);
            else if (which == 1)
                addService<MiddleService>(registry, 100);
            else
                addService<HighService>(registry, 130);
        }
        // No configureServices() precedes this call, so it runs both passes. The journal gets
        // three configure entries at the indexes 0 to 2 and then the first init entry at 3.
        registry.initServices();
        registry.stopServices();

        // Start-up climbs the priorities 10, 100, 130, and stopping goes down again, so a service
        // stops before those that were started ahead of it.
        const QStringList ascending { "LowService", "MiddleService", "HighService" };
        const QStringList descending { "HighService", "MiddleService", "LowService" };
        QCOMPARE(steps("configure:"), ascending);
        QCOMPARE(steps("init:"), ascending);
        QCOMPARE(steps("stop:"), descending);
        // Every configure() runs before the first init().
        QCOMPARE(m_journal.indexOf("init:LowService"), 3);
    }

    void equalPrioritiesStopInReverseOfInit()
    {
        service::Registry registry;
        addService<LowService>(registry, 50);
        addService<MiddleService>(registry, 50);
        addService<HighService>(registry, 50);
        registry.initServices();
        registry.stopServices();
        // Compares the two passes with each other instead of with a literal list, so this test
        // demands the mirror image without saying which order a tie takes.
        QStringList stopOrder = steps("stop:");
        std::reverse(stopOrder.begin(), stopOrder.end());
        QCOMPARE(stopOrder, steps("init:"));
    }

    // Ties run in the order in which the services were added, so that every start runs the passes
    // in the same order; a replaced service keeps the place of the one it replaces.
    void equalPrioritiesKeepRegistrationOrder_data()
    {
        // Types cannot be test data, so the rows carry class names that the test function maps
        // back to template arguments.
        QTest::addColumn<QStringList>("addOrder");
        QTest::newRow("declaration order") << QStringList { "LowService", "MiddleService", "HighService",
            "FourthService", "FifthService", "SixthService" };
        QTest::newRow("reverse order") << QStringList { "SixthService", "FifthService", "FourthService",
            "HighService", "MiddleService", "LowService" };
        QTest::newRow("mixed order") << QStringList { "FourthService", "LowService", "SixthService",
            "MiddleService", "FifthService", "HighService" };
    }

    void equalPrioritiesKeepRegistrationOrder()
    {
        QFETCH(QStringList, addOrder);
        service::Registry registry;
        for (const QString& name : addOrder) {
            if (name == QLatin1String("LowService"))
                addService<LowService>(registry, 50);
            else if (name == QLatin1String("MiddleService"))
                addService<MiddleService>(registry, 50);
            else if (name == QLatin1String("HighService"))
                addService<HighService>(registry, 50);
            else if (name == QLatin1String("FourthService"))
                addService<FourthService>(registry, 50);
            else if (name == QLatin1String("FifthService"))
                addService<FifthService>(registry, 50);
            else
                addService<SixthService>(registry, 50);
        }
        // A lower priority still goes first, wherever it was added.
        addService<sample::nested::NamespacedService>(registry, 10);
        // The replacement of the second service takes its place.
        if (addOrder.at(1) == QLatin1String("LowService"))
            addService<LowService>(registry, 50);
        // The "mixed order" row alone has LowService at index 1, so a replacement has happened in
        // that row only. Had the new service moved to the end, the order would be Fourth, Sixth,
        // Middle, Fifth, High, Low.
        registry.initServices();
        registry.stopServices();

        // NamespacedService does not appear here although it ran first, since it keeps no journal.
        // Its place is checked through sortServices() below.
        QCOMPARE(steps("configure:"), addOrder);
        QCOMPARE(steps("init:"), addOrder);
        QStringList reversed = addOrder;
        std::reverse(reversed.begin(), reversed.end());
        QCOMPARE(steps("stop:"), reversed);
        QCOMPARE(registry.sortServices().first()->objectName(), QStringLiteral("NamespacedService"));
        QStringList listed;
        for (const QSharedPointer<QObject>& service : registry.listServices())
            listed.append(service->objectName());
        // listServices() goes by registration and not by priority: NamespacedService comes last
        // despite its 10, because it was added after the others.
        QCOMPARE(listed, QStringList { addOrder } << QStringLiteral("NamespacedService"));
    }

    void initWithoutConfigureConfiguresFirst()
    {
        service::Registry registry;
        auto* service = addService<LowService>(registry, 10);
        QSignalSpy serviceConfigured(service, &service::AbstractService::configured);
        QSignalSpy serviceInitialized(service, &service::AbstractService::initialized);
        QSignalSpy registryConfigured(&registry, &service::Registry::configured);
        QSignalSpy registryInitialized(&registry, &service::Registry::initialized);
        bool initializedWhenSignalled = false;
        // The lambda runs during the emission, so it sees the state that a receiver of the signal
        // would see: isInitialized() must already be true at that moment.
        connect(&registry, &service::Registry::initialized, this,
            [&] { initializedWhenSignalled = registry.isInitialized(); });

        QVERIFY(!registry.isInitialized());
        registry.initServices();
        QCOMPARE(service->getRegistry(), &registry);
        QVERIFY(registry.isInitialized());
        QVERIFY(initializedWhenSignalled);
        // The implicit configure pass emits the same signals as an explicit one, once for the
        // service and once for the registry.
        QCOMPARE(serviceConfigured.count(), 1);
        QCOMPARE(serviceInitialized.count(), 1);
        QCOMPARE(registryConfigured.count(), 1);
        QCOMPARE(registryInitialized.count(), 1);
    }

    void secondPassesDoNothing()
    {
        service::Registry registry;
        addService<LowService>(registry, 10);
        QSignalSpy registryInitialized(&registry, &service::Registry::initialized);
        registry.configureServices();
        registry.configureServices();
        registry.initServices();
        registry.initServices();
        // The whole journal is compared, so a repeated configure() or init() would show up as an
        // extra entry.
        QCOMPARE(m_journal, QStringList({ "configure:LowService", "init:LowService" }));
        QCOMPARE(registryInitialized.count(), 1);
    }

    void everyStopPassRunsAgain()
    {
        service::Registry registry;
        auto* service = addService<LowService>(registry, 10);
        QSignalSpy stopping(service, &service::AbstractService::stopping);
        QSignalSpy registryStopping(&registry, &service::Registry::stopping);
        // ignoreMessage() accepts one message and fails the test if it does not come, so it is
        // needed again before the second pass. No init pass came before: stopping does not depend
        // on one.
        QTest::ignoreMessage(QtInfoMsg, "App is about to quit");
        registry.stopServices();
        QTest::ignoreMessage(QtInfoMsg, "App is about to quit");
        registry.stopServices();
        QCOMPARE(steps("stop:"), QStringList({ "LowService", "LowService" }));
        QCOMPARE(stopping.count(), 2);
        QCOMPARE(registryStopping.count(), 2);
    }

    void emptyRegistryEmitsOwnSignals()
    {
        service::Registry registry;
        QSignalSpy configured(&registry, &service::Registry::configured);
        QSignalSpy initialized(&registry, &service::Registry::initialized);
        QSignalSpy stopping(&registry, &service::Registry::stopping);
        // The registry's own signals do not hang on having services. An empty registry goes
        // through configure, init and stop like a filled one.
        registry.initServices();
        QTest::ignoreMessage(QtInfoMsg, "App is about to quit");
        registry.stopServices();
        QCOMPARE(configured.count(), 1);
        QCOMPARE(initialized.count(), 1);
        QCOMPARE(stopping.count(), 1);
        QVERIFY(registry.sortServices().isEmpty());
    }

    void addNamesAndParents_data()
    {
        QTest::addColumn<bool>("namespaced");
        QTest::addColumn<QString>("objectName");
        // The object name is the bare class name; the "sample::nested::" in front of it is
        // dropped.
        QTest::newRow("nested namespaces") << true << "NamespacedService";
        QTest::newRow("anonymous namespace") << false << "LowService";
    }

    void addNamesAndParents()
    {
        QFETCH(bool, namespaced);
        QFETCH(QString, objectName);
        service::Registry registry;
        QObject* service = nullptr;
        if (namespaced) {
            service = addService<sample::nested::NamespacedService>(registry, 100);
            // get() must hand out the very object that was added, and has() must tell the classes
            // apart, so each branch also asks for the class it did not add.
            QCOMPARE(registry.get<sample::nested::NamespacedService>().data(), service);
            QVERIFY(registry.has<sample::nested::NamespacedService>());
            QVERIFY(!registry.has<LowService>());
        } else {
            service = addService<LowService>(registry, 100);
            QCOMPARE(registry.get<LowService>().data(), service);
            QVERIFY(registry.has<LowService>());
            QVERIFY(!registry.has<sample::nested::NamespacedService>());
        }
        QCOMPARE(service->objectName(), objectName);
        QCOMPARE(service->parent(), &registry);
        QCOMPARE(registry.listServices().size(), 1);
        QCOMPARE(qobject_cast<service::AbstractService*>(service)->getPriority(), 100);
    }

    void addReplacesEntryOfSameClass()
    {
        service::Registry registry;
        // A QPointer turns null when its object is deleted and does not keep it alive, so it shows
        // the moment of deletion. The shared pointer below does the keeping.
        QPointer<LowService> first = addService<LowService>(registry, 10);
        QSharedPointer<LowService> held = registry.get<LowService>();
        auto* second = addService<LowService>(registry, 20);

        QCOMPARE(registry.get<LowService>().data(), second);
        QCOMPARE(registry.listServices().size(), 1);
        // The replaced service lives on while another shared pointer holds it ...
        QVERIFY(first);
        QCOMPARE(held->getPriority(), 10);
        // ... and is deleted with its last reference.
        held.reset();
        QVERIFY(!first);
    }

    void destructionKeepsServicesStillShared()
    {
        // Both pointers are declared outside the inner block, so that they can be examined after
        // the registry has been destroyed at its end.
        QSharedPointer<LowService> held;
        QPointer<MiddleService> onlyInRegistry;
        {
            service::Registry registry;
            addService<LowService>(registry, 10);
            onlyInRegistry = addService<MiddleService>(registry, 20);
            held = registry.get<LowService>();
            // Announced just before the block closes, because the message comes from the
            // registry's destructor.
            QTest::ignoreMessage(QtInfoMsg, "App is about to quit");
        }
        QVERIFY(!onlyInRegistry);
        QVERIFY(held);
        // The parent has to be cleared before the registry is gone. A QObject deletes its
        // children, and LowService would then be deleted while the shared pointer still owns it.
        QCOMPARE(held->parent(), nullptr);
        QCOMPARE(steps("stop:"), QStringList({ "MiddleService", "LowService" }));
    }

    void missingServiceEndsProgram()
    {
        QProcess helper;
        // With the channels merged, the message is found whether the helper writes it to standard
        // output or to standard error.
        helper.setProcessChannelMode(QProcess::MergedChannels);
        helper.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--get-missing-service") });
        QVERIFY(helper.waitForFinished(30000));
        const QByteArray output = helper.readAll();
        QVERIFY2(output.contains("No such service: sample::nested::NamespacedService"), output.constData());
        // An abort counts as a crash on some platforms and as a non-zero exit code on others. The
        // helper's plain return of 0 satisfies neither.
        QVERIFY(helper.exitStatus() == QProcess::CrashExit || helper.exitCode() != 0);
    }
};

int main(int argc, char* argv[])
{
    // Checked before QTest gets the arguments, as it would reject this one. The return is reached
    // only if get() comes back, and its 0 makes the calling test fail.
    if (argc == 2 && qstrcmp(argv[1], "--get-missing-service") == 0) {
        service::Registry registry;
        registry.get<sample::nested::NamespacedService>();
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestRegistry test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_registry.moc"
