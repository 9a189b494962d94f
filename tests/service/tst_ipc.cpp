#include "data/account/Account.h"
#include "platform/SharedMemory.h"
#include "platform/factory/Platform.h"
#include "platform/ipc/IpcClient.h"
#include "platform/ipc/IpcMailbox.h"
#include "service/ipc/IpcService.h"
#include "service/platform/PlatformService.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "ui/loader/UILoader.h"
#include "ui/main/MainFormController.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

// The mailbox of this test program (its key is the program's own path), held open by the fixture as
// a running client would.
class TestIpc : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<platform::SharedMemory> m_mailbox
        = platform::createSharedMemory(service::ipc::mailboxKey());

    int operation()
    {
        m_mailbox->lock();
        const int value = service::ipc::operation(*m_mailbox);
        m_mailbox->unlock();
        return value;
    }

    QString number()
    {
        m_mailbox->lock();
        const QString value = service::ipc::number(*m_mailbox);
        m_mailbox->unlock();
        return value;
    }

    void setOperation(int value)
    {
        m_mailbox->lock();
        service::ipc::setOperation(*m_mailbox, value);
        m_mailbox->unlock();
    }

private Q_SLOTS:
    void withoutMailboxNothingIsPosted()
    {
        QVERIFY(m_mailbox->detach());
        for (int i = 0; i < 2; ++i) {
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^IPC Problem: "));
            QTest::ignoreMessage(QtCriticalMsg, "No running client received the request");
        }
        QVERIFY(!service::IpcClient::activateMainWindow());
        QVERIFY(!service::IpcClient::dial(QStringLiteral("123")));
        initTestCase();
    }

    // A client that ended without releasing its mailbox leaves a segment that nobody holds: a
    // request finds no running client, and the segment goes.
    void mailboxOfAnEndedClientIsRemoved()
    {
        QVERIFY(m_mailbox->detach());
        QProcess crashed;
        crashed.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--leave-mailbox") });
        QVERIFY(crashed.waitForFinished(30000));
        QCOMPARE(crashed.exitCode(), 0);

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^IPC Problem: "));
        QTest::ignoreMessage(QtCriticalMsg, "No running client received the request");
        QVERIFY(!service::IpcClient::activateMainWindow());
        std::unique_ptr<platform::SharedMemory> probe
            = platform::createSharedMemory(service::ipc::mailboxKey());
        QVERIFY(!probe->attach());
        initTestCase();
    }

    void initTestCase()
    {
        QVERIFY2(m_mailbox->create(service::ipc::MailboxSize) || m_mailbox->attach(),
            qPrintable(m_mailbox->errorString()));
    }

    void init() { setOperation(service::ipc::OperationFree); }

    void dialPostsDecodedNumber_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("posted");
        QTest::newRow("plain") << "*104"
                               << "*104";
        QTest::newRow("percent-encoded") << "%2A104"
                                         << "*104";
        QTest::newRow("surrounding white space") << " 0049 30 1234 "
                                                 << "0049 30 1234";
        QTest::newRow("beyond the basic plane")
            << QString::fromUcs4(U"12\U0001F4DE3") << QString::fromUcs4(U"12\U0001F4DE3");
        QTest::newRow("254 units") << QString(254, QLatin1Char('7')) << QString(254, QLatin1Char('7'));
    }

    void dialPostsDecodedNumber()
    {
        QFETCH(QString, argument);
        QFETCH(QString, posted);
        // A longer number left behind must not show through.
        m_mailbox->lock();
        service::ipc::setNumber(*m_mailbox, QString(200, QLatin1Char('9')));
        m_mailbox->unlock();

        QVERIFY(service::IpcClient::dial(argument));
        QCOMPARE(operation(), int(service::ipc::OperationDial));
        QCOMPARE(number(), posted);
    }

    void tooLongNumberIsRefused()
    {
        QTest::ignoreMessage(QtWarningMsg, "Will not dial, string to long");
        QVERIFY(!service::IpcClient::dial(QString(255, QLatin1Char('7'))));
        QCOMPARE(operation(), int(service::ipc::OperationFree));
    }

    void pendingOperationIsNotOverwritten()
    {
        QVERIFY(service::IpcClient::activateMainWindow());
        QVERIFY(service::IpcClient::dial(QStringLiteral("123")));
        QCOMPARE(operation(), int(service::ipc::OperationActivate));

        setOperation(service::ipc::OperationDial);
        QVERIFY(service::IpcClient::activateMainWindow());
        QCOMPARE(operation(), int(service::ipc::OperationDial));
    }

    void execCommandline_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("posted");
        QTest::newRow("dial") << "dial,*104" << int(service::ipc::OperationDial) << "*104";
        QTest::newRow("dial ignores further parts")
            << "dial,123,456" << int(service::ipc::OperationDial) << "123";
        QTest::newRow("open") << "open" << int(service::ipc::OperationActivate) << QString();
    }

    void execCommandline()
    {
        QFETCH(QString, command);
        QFETCH(int, operation);
        QFETCH(QString, posted);
        QProcess helper;
        helper.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--exec"), command });
        QVERIFY(helper.waitForFinished(30000));
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.exitCode(), 0);
        QCOMPARE(this->operation(), operation);
        if (!posted.isEmpty())
            QCOMPARE(number(), posted);
    }

    void invalidCommandEndsProgram_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("dial without number") << "dial";
        QTest::newRow("dial with an empty number") << "dial,";
        QTest::newRow("dial with blanks for a number") << "dial,%20 ";
        QTest::newRow("unknown word") << "call,123";
        QTest::newRow("empty") << "";
    }

    void invalidCommandEndsProgram()
    {
        QFETCH(QString, command);
        QProcess helper;
        helper.setProcessChannelMode(QProcess::MergedChannels);
        helper.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--exec"), command });
        QVERIFY(helper.waitForFinished(30000));
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.exitCode(), 1);
        QVERIFY2(helper.readAll().contains("Invalid commandline"), qPrintable(command));
        QCOMPARE(operation(), int(service::ipc::OperationFree));
    }

    // Without a running client a request is reported as not delivered.
    void execWithoutClientFails_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("dial") << "dial,*104";
        QTest::newRow("open") << "open";
    }

    void execWithoutClientFails()
    {
        QFETCH(QString, command);
        QVERIFY(m_mailbox->detach());
        QProcess helper;
        helper.setProcessChannelMode(QProcess::MergedChannels);
        helper.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--exec"), command });
        QVERIFY(helper.waitForFinished(30000));
        initTestCase();
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.exitCode(), 1);
        QVERIFY(helper.readAll().contains("No running client received the request"));
    }

    void serviceCarriesOutRequestsOnceStoreIsReady()
    {
        // An operation left from before the running client started is dropped by its init().
        setOperation(service::ipc::OperationActivate);

        service::Registry registry;
        auto add = [&registry](auto* service, int priority) {
            service->setPriority(priority);
            registry.add(service);
            return service;
        };
        // What the main window controller asks of the registry.
        add(new service::PlatformService(), 5);
        add(new service::SettingsStore(), 10);
        add(new ui::UILoader(), 20);
        add(new ui::ToastController(), 21);
        add(new service::ToastService(), 22);
        add(new ui::QuveraTheme(), 100);
        auto* mainForm = add(new ui::MainFormController(), 100);
        auto* ipc = add(new service::IpcService(), 100);
        ipc->setPollInterval(10);
        registry.initServices();
        QCOMPARE(operation(), int(service::ipc::OperationFree));

        QSignalSpy shown(mainForm, &ui::MainFormController::showMainForm);
        QVERIFY(service::IpcClient::activateMainWindow());
        // Nothing is taken while the store is not ready.
        QVERIFY(!shown.wait(200));
        QCOMPARE(operation(), int(service::ipc::OperationActivate));
        QCOMPARE(shown.count(), 0);

        registry.accountShared()->setStoreState(data::Account::StoreReady);
        QTRY_COMPARE(shown.count(), 1);
        QCOMPARE(operation(), int(service::ipc::OperationFree));

        // Without a selected device a dial request is consumed and dropped.
        QVERIFY(service::IpcClient::dial(QStringLiteral("123")));
        QTRY_COMPARE(operation(), int(service::ipc::OperationFree));
        QCOMPARE(number(), QString());
        QCOMPARE(shown.count(), 1);
    }
};

int main(int argc, char* argv[])
{
    if (argc == 2 && qstrcmp(argv[1], "--leave-mailbox") == 0) {
        // A client that ends without releasing its mailbox.
        QCoreApplication app(argc, argv);
        std::unique_ptr<platform::SharedMemory> mailbox
            = platform::createSharedMemory(service::ipc::mailboxKey());
        if (!mailbox->create(service::ipc::MailboxSize))
            return 2;
        ::_exit(0);
    }
    if (argc == 3 && qstrcmp(argv[1], "--exec") == 0) {
        QCoreApplication app(argc, argv);
        return service::IpcClient::execCommandline();
    }
    QGuiApplication app(argc, argv);
    TestIpc test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ipc.moc"
