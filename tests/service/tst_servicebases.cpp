/*
 * Tests the base classes of services that feature flags start and stop, and of controllers that
 * QML views reach through ViewSingletons. The fixtures count the calls of their hooks. A registry
 * runs the init pass, after which changeFlags() replaces the flags of the registry's account and
 * the dynamic services react during that call. Tests with controllers call addLoader() as well,
 * since a controller is published on the QML engine of the registry's UILoader.
 */
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "service/store/registry/AbstractDynamicService.h"
#include "service/store/registry/Registry.h"
#include "ui/controller/AbstractController.h"
#include "ui/controller/AbstractDynamicController.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/loader/UILoader.h"
#include "ui/theme/QuveraTheme.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTest>

namespace fixture {

// Records what the views' singleton named after it handed out when its own initialisation ran.
class ToastController : public ui::AbstractController
{
    Q_OBJECT

public:
    // Looks itself up in the engine from within its own initialisation, so the result tells
    // whether publishing came first. The loader must have been initialised by then.
    void initController() override
    {
        const QSharedPointer<ui::UILoader> loader = getRegistry()->get<ui::UILoader>();
        publishedAtInit = ui::ViewSingletons::published(loader->getContext()->engine(), objectName());
        ++initCount;
    }

    QObject* publishedAtInit = nullptr;
    int initCount = 0;
};

// The flag names are plain members, so a test can set them after the registry has taken the
// service. An empty name stands for no such flag.
class FlagService : public service::AbstractDynamicService
{
    Q_OBJECT

public:
    QString startOnFeatureFlag() const override { return startFlag; }
    QString stopOnFeatureFlag() const override { return stopFlag; }
    void initService() override { ++initServiceCount; }
    void onStarted() override { ++startCount; }
    void onStopped() override { ++stopCount; }

    QString startFlag;
    QString stopFlag;
    int initServiceCount = 0;
    int startCount = 0;
    int stopCount = 0;
};

// Leaves both flag methods to the base class, so the first change of flags starts it, whatever the
// set contains.
class PanelController : public ui::AbstractDynamicController
{
    Q_OBJECT

public:
    void initController() override { ++initCount; }

    int initCount = 0;
};

} // namespace fixture

class TestServiceBases : public QObject
{
    Q_OBJECT

private:
    template<typename T>
    static T* addService(service::Registry& registry, int priority)
    {
        auto* service = new T();
        service->setPriority(priority);
        registry.add<T>(service);
        return service;
    }

    // Each call hands over the complete set: flags left out are gone, not kept from the call
    // before.
    static void changeFlags(service::Registry& registry, const QSet<QString>& flags)
    {
        registry.accountShared()->environment()->setFeatureFlags(
            QList<QString>(flags.cbegin(), flags.cend()));
    }

    static void addLoader(service::Registry& registry)
    {
        // Priority 20 puts the loader ahead of the controllers, which the tests add with 21 or
        // more, so its engine exists when they are initialised.
        addService<ui::UILoader>(registry, 20);
        addService<ui::QuveraTheme>(registry, 100);
    }

private Q_SLOTS:
    void newServiceHasDefaultPriority()
    {
        // Built without a registry, which is why getRegistry() gives null here.
        fixture::FlagService service;
        QCOMPARE(service.getPriority(), 100);
        QCOMPARE(service.getRegistry(), nullptr);
        QVERIFY(!service.started());
    }

    void controllerIsPublishedBeforeItsInit()
    {
        service::Registry registry;
        addLoader(registry);
        auto* controller = addService<fixture::ToastController>(registry, 21);
        registry.initServices();

        QCOMPARE(controller->initCount, 1);
        QCOMPARE(controller->publishedAtInit, controller);
        const QSharedPointer<ui::UILoader> loader = registry.get<ui::UILoader>();
        const QQmlEngine* engine = loader->getContext()->engine();
        QCOMPARE(ui::ViewSingletons::published(engine, QStringLiteral("ToastController")), controller);
        QCOMPARE(ui::ViewSingletons::published(engine, QStringLiteral("UILoader")), loader.data());
        // The account is published too, although the test adds no service of that name; it comes
        // from the registry itself.
        QCOMPARE(ui::ViewSingletons::published(engine, QStringLiteral("CurrentAccount")),
            registry.accountShared().data());
    }

    void dynamicServiceFollowsFlags_data()
    {
        QTest::addColumn<QString>("startFlag");
        QTest::addColumn<QString>("stopFlag");
        QTest::addColumn<QList<QSet<QString>>>("changes");
        QTest::addColumn<int>("starts");
        QTest::addColumn<int>("stops");
        QTest::addColumn<bool>("started");

        using Changes = QList<QSet<QString>>;
        // Traced: the empty set starts the service, and { "x" } and the second empty set find it
        // running, so one start remains.
        QTest::newRow("no flags: first change starts once")
            << QString() << QString() << Changes { {}, { "x" }, {} } << 1 << 0 << true;
        QTest::newRow("start flag absent") << "A" << QString() << Changes { { "B", "C" } } << 0 << 0 << false;
        QTest::newRow("start flag present")
            << "A" << QString() << Changes { { "B", "A" }, { "A" } } << 1 << 0 << true;
        // "A" starts the service. The empty set then lacks "A" but does not name "B" either, so
        // the service keeps running.
        QTest::newRow("empty set changes nothing") << "A"
                                                   << "B" << Changes { { "A" }, {} } << 1 << 0 << true;
        // The second { "B" } meets a service that is already stopped and must not count as another
        // stop.
        QTest::newRow("stop flag stops once")
            << "A"
            << "B" << Changes { { "A" }, { "B" }, { "B" } } << 1 << 1 << false;
        QTest::newRow("start again after stop")
            << "A"
            << "B" << Changes { { "A" }, { "B" }, { "A" } } << 2 << 1 << true;
        QTest::newRow("case-sensitive") << "A" << QString() << Changes { { "a" } } << 0 << 0 << false;
    }

    void dynamicServiceFollowsFlags()
    {
        QFETCH(QString, startFlag);
        QFETCH(QString, stopFlag);
        QFETCH(QList<QSet<QString>>, changes);
        QFETCH(int, starts);
        QFETCH(int, stops);
        QFETCH(bool, started);

        service::Registry registry;
        auto* service = addService<fixture::FlagService>(registry, 100);
        service->startFlag = startFlag;
        service->stopFlag = stopFlag;
        registry.initServices();
        // init() sets the service up but does not start it.
        QCOMPARE(service->initServiceCount, 1);
        QVERIFY(!service->started());

        // The counters are read right after the loop without an event loop in between, so each
        // change must take effect within the call.
        for (const QSet<QString>& flags : changes)
            changeFlags(registry, flags);
        QCOMPARE(service->startCount, starts);
        QCOMPARE(service->stopCount, stops);
        QCOMPARE(service->started(), started);
    }

    void dynamicControllerIsPublishedWhileStarted()
    {
        service::Registry registry;
        addLoader(registry);
        auto* controller = addService<fixture::PanelController>(registry, 100);
        registry.initServices();
        QCOMPARE(controller->initCount, 1);
        QVERIFY(!controller->started());

        const QQmlEngine* engine = registry.get<ui::UILoader>()->getContext()->engine();
        changeFlags(registry, {});
        QVERIFY(controller->started());
        QCOMPARE(ui::ViewSingletons::published(engine, QStringLiteral("PanelController")), controller);
        // Called directly and not by way of a flag, to show that the stop hook itself withdraws
        // the controller from the views.
        controller->onStopped();
        QCOMPARE(ui::ViewSingletons::published(engine, QStringLiteral("PanelController")), nullptr);
    }
};

int main(int argc, char* argv[])
{
    // A QGuiApplication rather than a QCoreApplication, because the loader and the theme belong to
    // the user interface.
    QGuiApplication app(argc, argv);
    TestServiceBases test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_servicebases.moc"
