#include "desktop-app/ZkApplication.h"

#include <QProcess>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace {

// Throws from its event handler, as a faulty slot would during event delivery.
class Thrower : public QObject
{
public:
    bool throwStandard = true;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (throwStandard)
            throw std::runtime_error("broken slot");
        throw 42;
    }
};

} // namespace

class TestZkApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exceptionsDuringDeliveryAreLogged_data()
    {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("std::exception")
            << true << "^Error broken slot sending event .* to object thrower \\(.*Thrower.*\\)$";
        QTest::newRow("other") << false
                               << "^Error <unknown> sending event .* to object thrower \\(.*Thrower.*\\)$";
    }

    void exceptionsDuringDeliveryAreLogged()
    {
        QFETCH(bool, standard);
        QFETCH(QString, pattern);
        Thrower thrower;
        thrower.setObjectName(QStringLiteral("thrower"));
        thrower.throwStandard = standard;
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(pattern));
        QEvent event(QEvent::User);
        // The event counts as not handled; nothing is rethrown.
        QVERIFY(!QCoreApplication::sendEvent(&thrower, &event));
    }

    // Two quit signals quit once; so does one that start-up handles before the event loop runs.
    void quitSignalsQuitOnce_data()
    {
        QTest::addColumn<bool>("beforeLoop");
        QTest::newRow("in the event loop") << false;
        QTest::newRow("before the event loop runs") << true;
    }

    void quitSignalsQuitOnce()
    {
        QFETCH(bool, beforeLoop);
        auto* application = static_cast<ZkApplication*>(qApp);
        application->catchUnixSignals({ SIGUSR1 }, { SIGUSR2 });
        int aboutToQuit = 0;
        const auto connection
            = connect(application, &QCoreApplication::aboutToQuit, this, [&] { ++aboutToQuit; });
        const auto raiseSignals = [] {
            std::raise(SIGUSR2); // ignored
            std::raise(SIGUSR1);
            std::raise(SIGUSR1);
        };
        if (beforeLoop) {
            raiseSignals();
            // Start-up processes events, and with them the signals.
            QCoreApplication::processEvents();
        } else {
            QTimer::singleShot(0, this, raiseSignals);
        }
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, application, [] { QCoreApplication::exit(7); });
        watchdog.start(20000);
        QCOMPARE(application->run(), 0);
        QCOMPARE(aboutToQuit, 1);
        disconnect(connection);
    }

    // A crash after the quit ends a release build quietly; test and sanitizer builds show it, so that
    // it fails the test that caused it.
    void crashAfterQuit()
    {
        QProcess helper;
        helper.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--crash-after-quit") });
        QVERIFY(helper.waitForFinished(30000));
#if QV_SILENT_SHUTDOWN
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.exitCode(), 0);
#else
        QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
#endif
    }
};

int main(int argc, char* argv[])
{
    ZkApplication application(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--crash-after-quit") == 0) {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(&application, &quit);
        std::abort();
    }
    TestZkApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zkapplication.moc"
