#include "platform/SignalPipe.h"
#include "platform/factory/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <memory>

namespace {

// The descriptors that the process holds open.
QSet<int> openDescriptors()
{
    QSet<int> descriptors;
    const QStringList names = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
    for (const QString& name : names)
        descriptors.insert(name.toInt());
    return descriptors;
}

} // namespace

// Each test raises the signal in the process itself, which ends the test program if the pipe does
// not route it.
class TestSignalPipe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quitSignalsCallOnQuitAndTheRestAreIgnored()
    {
        std::unique_ptr<platform::SignalPipe> pipe = platform::createSignalPipe();
        int quits = 0;
        QVERIFY(pipe->catchSignals({ SIGTERM, SIGINT }, { SIGPIPE }, [&quits] { ++quits; }));
        std::raise(SIGPIPE);
        std::raise(SIGTERM);
        QTRY_COMPARE(quits, 1);
        std::raise(SIGINT);
        QTRY_COMPARE(quits, 2);
    }

    // A quit signal that arrives while the program starts waits until the pipe catches it.
    void heldSignalIsHandledOnceCaught()
    {
        platform::holdSignals({ SIGHUP });
        std::raise(SIGHUP);
        std::unique_ptr<platform::SignalPipe> pipe = platform::createSignalPipe();
        int quits = 0;
        QVERIFY(pipe->catchSignals({ SIGHUP }, {}, [&quits] { ++quits; }));
        QTRY_COMPARE(quits, 1);
    }

    // A program that the client starts (a restart) does not inherit the pipe.
    void pipeIsNotInherited()
    {
        const QSet<int> before = openDescriptors();
        std::unique_ptr<platform::SignalPipe> pipe = platform::createSignalPipe();
        QVERIFY(pipe->catchSignals({ SIGUSR1 }, {}, [] {}));
        const QSet<int> added = openDescriptors() - before;
        QVERIFY(!added.isEmpty());
        for (const int descriptor : added) {
            const int flags = ::fcntl(descriptor, F_GETFD);
            QVERIFY(flags != -1);
            QVERIFY2(flags & FD_CLOEXEC, qPrintable(QString::number(descriptor)));
        }
    }
};

QTEST_GUILESS_MAIN(TestSignalPipe)
#include "tst_signalpipe.moc"
