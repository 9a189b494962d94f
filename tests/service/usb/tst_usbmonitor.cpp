// The USB monitor service: when the system's monitor starts (the client database ready and the
// main window opened, in either order, once), and how its reports reach the
// readers (the set at once, the change signal a while after the last report).
#include "data/account/Account.h"
#include "platform/usb/AbstractNativeUsbMonitor.h"
#include "service/store/registry/Registry.h"
#include "service/usb/UsbMonitor.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using Vendors = QSet<uint16_t>;
using namespace Qt::StringLiterals;

namespace {

// The system's monitor as the test drives it.
class ScriptedNativeMonitor : public platform::AbstractNativeUsbMonitor
{
    Q_OBJECT

public:
    int starts = 0;

    void startMonitor() override { ++starts; }
    void stopMonitor() override { }
    void report(const Vendors& vendors) { Q_EMIT devicesChanged(vendors); }
};

// The monitor as a service of the registry.
struct Services
{
    service::Registry registry;
    ScriptedNativeMonitor* native = nullptr;
    service::UsbMonitor* monitor = nullptr;

    Services()
    {
        auto scripted = std::make_unique<ScriptedNativeMonitor>();
        native = scripted.get();
        monitor = new service::UsbMonitor(std::move(scripted));
        monitor->setPriority(100);
        registry.add(monitor);
        registry.initServices();
    }

    data::Account* account() const { return registry.accountShared().data(); }
    void storeReady() { account()->setStoreState(data::Account::StoreReady); }
    // As the headset controller reports the first window: queued.
    void windowOpened()
    {
        QMetaObject::invokeMethod(
            monitor, [this] { monitor->setMainWindowOpened(true); }, Qt::QueuedConnection);
    }
    // Every event posted before this has been handled (the window's signal comes queued).
    void settle()
    {
        bool done = false;
        QMetaObject::invokeMethod(
            monitor, [&done] { done = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(done);
    }
};

} // namespace

class TestUsbMonitor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<Vendors>(); }

    // The monitor starts at the second of the two events, whichever it is, and once only: a
    // second window or another store-ready transition starts nothing.
    void startOrder_data()
    {
        QTest::addColumn<bool>("windowFirst");
        QTest::newRow("store ready, then the window") << false;
        QTest::newRow("the window, then store ready") << true;
    }

    void startOrder()
    {
        QFETCH(bool, windowFirst);
        Services s;
        if (windowFirst)
            s.windowOpened();
        else
            s.storeReady();
        s.settle();
        QCOMPARE(s.native->starts, 0);
        QVERIFY(!s.monitor->isMonitorStarted());
        if (windowFirst)
            s.storeReady();
        else
            s.windowOpened();
        s.settle();
        QCOMPARE(s.native->starts, 1);

        s.windowOpened();
        s.account()->setStoreState(data::Account::StoreInitial);
        s.storeReady();
        s.settle();
        QCOMPARE(s.native->starts, 1);
    }

    // Before the start nothing is attached and nothing is told.
    void nothingBeforeTheStart()
    {
        Services s;
        QSignalSpy changed(s.monitor, &service::UsbMonitor::devicesChanged);
        s.storeReady();
        s.settle();
        QVERIFY(s.monitor->attachedVendors().isEmpty());
        QVERIFY(!s.monitor->deviceRefreshInProgress());
        QCOMPARE(changed.size(), 0);
    }

    // The set at once, the signal 1000 ms after the last report of a burst, also when the set
    // did not change; the refresh counts as under way meanwhile.
    void reportsAndTheirSignal()
    {
        Services s;
        s.storeReady();
        s.windowOpened();
        s.settle();
        QSignalSpy changed(s.monitor, &service::UsbMonitor::devicesChanged);
        s.native->report({ 10171 });
        QCOMPARE(s.monitor->attachedVendors(), Vendors { 10171 });
        QVERIFY(s.monitor->deviceRefreshInProgress());
        QTest::qWait(300);
        QElapsedTimer sinceLast;
        s.native->report({ 10171, 1151 });
        sinceLast.start();
        QVERIFY(changed.wait(5000));
        QVERIFY2(sinceLast.elapsed() >= 950, qPrintable(QString::number(sinceLast.elapsed())));
        QCOMPARE(changed.size(), 1);
        QVERIFY(!s.monitor->deviceRefreshInProgress());
        QCOMPARE(s.monitor->attachedVendors(), (Vendors { 10171, 1151 }));

        s.native->report({ 10171, 1151 });
        QVERIFY(s.monitor->deviceRefreshInProgress());
        QVERIFY(changed.wait(5000));
        QCOMPARE(s.monitor->attachedVendors(), (Vendors { 10171, 1151 }));
    }
};

QTEST_MAIN(TestUsbMonitor)
#include "tst_usbmonitor.moc"
