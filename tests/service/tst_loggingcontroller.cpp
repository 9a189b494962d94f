#include "support/StoreFixture.h"
#include "ui/log/LoggingController.h"
#include "ui/toast/ToastController.h"

// The debug-mode controller keeps the user's switch in the settings.
class TestLoggingController : public QObject
{
    Q_OBJECT

private:
    StoreFixture* f = nullptr;
    ui::log::LoggingController* controller = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        f = new StoreFixture;
        f->start();
        auto* toasts = new ui::ToastController;
        f->registry.add(toasts);
        toasts->setRegistry(&f->registry);
        toasts->initController();
        controller = new ui::log::LoggingController;
        f->registry.add(controller);
        controller->setRegistry(&f->registry);
        controller->initController();
    }

    void cleanupTestCase() { delete f; }

    void clientSwitchIsStored_data()
    {
        QTest::addColumn<bool>("serverSide");
        QTest::addColumn<bool>("clientSide");
        QTest::addColumn<QString>("stored");
        QTest::newRow("client on") << false << true << "1";
        QTest::newRow("client off") << false << false << "0";
        QTest::newRow("server side only") << true << false << "untouched";
    }

    void clientSwitchIsStored()
    {
        QFETCH(bool, serverSide);
        QFETCH(bool, clientSide);
        QFETCH(QString, stored);
        data::Environment* environment = f->account()->environment();
        QVERIFY(f->exec("DELETE FROM settings WHERE key = 'client~debugMode'"));
        environment->setServerSideDebugMode(serverSide);
        environment->setClientSideDebugMode(clientSide);
        QCOMPARE(f->settings->getValueAsString("client~debugMode", "untouched"), stored);
        QCOMPARE(environment->debugMode(), serverSide || clientSide);
        environment->setServerSideDebugMode(false);
    }
};

QTEST_GUILESS_MAIN(TestLoggingController)
#include "tst_loggingcontroller.moc"
