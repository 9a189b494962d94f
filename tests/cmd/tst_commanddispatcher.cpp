/*
 * Checks how CommandDispatcher passes a command to the listeners registered for its class.
 * Callbacks note their calls in local variables, and the tests compare those notes with the
 * expected order and number. Besides plain delivery the tests cover null commands, nested
 * dispatchers, listeners added in the middle of a delivery, commands whose name and C++ type
 * disagree, and delivery through a signal.
 */
#include "cmd/base/Failure.h"
#include "cmd/base/Success.h"
#include "cmd/dispatch/CommandDispatcher.h"

#include <QSignalSpy>
#include <QTest>

using qv::cmd::base::Failure;
using qv::cmd::base::Success;
using util::cmd::CommandDispatcher;

namespace {

// Claims the module and tag of Success without being one.
class FakeSuccess : public qv::cmd::Command
{
public:
    // The module and tag equal those of Success, but the C++ type derives straight from Command. A
    // lookup by name therefore finds the Success listeners, while a check of the real type has to
    // turn the object away.
    FakeSuccess()
        : Command(QStringLiteral("base"), QStringLiteral("Success"))
    { }
};

// Shares only the tag with Success and differs in the module. A dispatcher that looked at the tag
// alone would hand it to the Success listeners.
class Other : public qv::cmd::Command
{
public:
    Other()
        : Command(QStringLiteral("phone"), QStringLiteral("Success"))
    { }
};

// Translates the command column of the delivery table into a new object. Any name not listed gives
// a null pointer, and the "null command" row relies on that with the name "none".
CommandPtr commandNamed(const QString& name)
{
    if (name == u"success")
        return CommandPtr(new Success);
    if (name == u"failure")
        return CommandPtr(new Failure);
    if (name == u"other module")
        return CommandPtr(new Other);
    return {};
}

// Emits commands the way the connection announces them.
class Source : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    // The pointer is passed by value, so a queued connection holds its own reference and the
    // command outlives the emit statement until the slot has run.
    void commandReceived(CommandPtr cmd);
};

} // namespace

class TestCommandDispatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Listeners are given as "<kind>" (success, failure, success-empty: a Success listener without
    // callback, nested-success: a Success listener inside a nested dispatcher); each call is
    // recorded as "<kind>#<position>".
    void delivery_data()
    {
        QTest::addColumn<QStringList>("listeners");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("canHandle");
        QTest::addColumn<QStringList>("calls");

        QTest::newRow("two listeners of one class both run, in order") << QStringList { "success",
            "success" } << "success" << true << QStringList { "success#0", "success#1" };
        QTest::newRow("failure reaches the failure listener, not the success listener")
            << QStringList { "success", "failure" } << "failure" << true << QStringList { "failure#1" };
        QTest::newRow("success reaches the success listener, not the failure listener")
            << QStringList { "failure", "success" } << "success" << true << QStringList { "success#1" };
        // Positions count all listeners, not only the matching ones: of failure, success, failure
        // the first and third run, which gives #0 and #2.
        QTest::newRow("order of registration") << QStringList { "failure", "success", "failure" } << "failure"
                                               << true << QStringList { "failure#0", "failure#2" };
        QTest::newRow("empty dispatcher") << QStringList() << "success" << false << QStringList();
        QTest::newRow("no listener of the class")
            << QStringList { "failure" } << "success" << false << QStringList();
        QTest::newRow("same tag, other module")
            << QStringList { "success", "failure" } << "other module" << false << QStringList();
        QTest::newRow("null command") << QStringList { "success" } << "none" << false << QStringList();
        // A listener with a null callback still makes canHandle() true. It leaves no note, and the
        // listener after it must run all the same, hence only "success#1".
        QTest::newRow("listener without callback takes the command")
            << QStringList { "success-empty", "success" } << "success" << true << QStringList { "success#1" };
        QTest::newRow("nested dispatcher") << QStringList { "nested-success", "failure" } << "success" << true
                                           << QStringList { "nested-success#0" };
    }
    void delivery()
    {
        QFETCH(QStringList, listeners);
        QFETCH(QString, command);
        QFETCH(bool, canHandle);
        QFETCH(QStringList, calls);
        QStringList seen;
        CommandDispatcher dispatcher;
        for (int i = 0; i < listeners.size(); ++i) {
            const QString kind = listeners.at(i);
            // The label is captured by value because it ends with this loop pass, while seen is
            // captured by reference and outlives the dispatcher.
            const QString call = kind + u'#' + QString::number(i);
            if (kind == u"success")
                dispatcher.addListener<Success>([&seen, call](const Success&) { seen << call; });
            else if (kind == u"failure")
                dispatcher.addListener<Failure>([&seen, call](const Failure&) { seen << call; });
            else if (kind == u"success-empty")
                dispatcher.addListener<Success>(nullptr);
            else if (kind == u"nested-success") {
                auto* nested = new CommandDispatcher;
                nested->addListener<Success>([&seen, call](const Success&) { seen << call; });
                dispatcher.addListener(nested);
            }
        }
        const CommandPtr cmd = commandNamed(command);
        // Asked before handle(), so a canHandle() that already ran callbacks would leave surplus
        // entries in seen and fail the last comparison.
        QCOMPARE(dispatcher.canHandle(cmd), canHandle);
        dispatcher.handle(cmd);
        QCOMPARE(seen, calls);
    }

    // The callback receives the very command that was dispatched, fields and iq id included.
    void callbackGetsTheCommand()
    {
        CommandDispatcher dispatcher;
        QString seen;
        dispatcher.addListener<Failure>([&seen](const Failure& f) {
            seen = f.iqId() + u' ' + QString::number(f.code()) + u' ' + f.message();
        });
        auto* failure = new Failure;
        // This is 2^64 - 1, the largest unsigned 64-bit number; an id squeezed through a signed or
        // narrower type would come out changed.
        failure->setIqId(QStringLiteral("18446744073709551615"));
        failure->setCode(9584);
        failure->setMessage(QStringLiteral("You're offline"));
        dispatcher.handle(CommandPtr(failure));
        QCOMPARE(seen, QStringLiteral("18446744073709551615 9584 You're offline"));
    }

    // Listeners added while a command is delivered (enough to make the list grow) do not see
    // that command, but see the next one; the delivery itself is not disturbed.
    void addListenerWhileDelivering()
    {
        CommandDispatcher dispatcher;
        int first = 0;
        int added = 0;
        dispatcher.addListener<Success>([&](const Success&) {
            // Only the first delivery adds listeners. Without this return the second one would add
            // another 100 and the dispatcher would keep growing.
            if (++first > 1)
                return;
            for (int i = 0; i < 100; ++i)
                dispatcher.addListener<Success>([&added](const Success&) { ++added; });
        });
        int after = 0;
        // Registered behind the listener that grows the list, so in the first delivery its turn
        // comes after the growth. It shows that the running pass still reaches the remaining
        // listeners, each once.
        dispatcher.addListener<Success>([&after](const Success&) { ++after; });

        dispatcher.handle(CommandPtr(new Success));
        QCOMPARE(first, 1);
        QCOMPARE(after, 1);
        QCOMPARE(added, 0);

        // The second command reaches the two original listeners again and now also the 100 new
        // ones, so added goes from 0 to 100.
        dispatcher.handle(CommandPtr(new Success));
        QCOMPARE(first, 2);
        QCOMPARE(after, 2);
        QCOMPARE(added, 100);
    }

    // A command that claims a class's module and tag without being of that class is not handed
    // to that class's callback.
    void keyWithoutClass()
    {
        CommandDispatcher dispatcher;
        int calls = 0;
        dispatcher.addListener<Success>([&calls](const Success&) { ++calls; });
        const CommandPtr fake(new FakeSuccess);
        // canHandle() goes by module and tag alone and says yes, so a true result does not promise
        // that a callback will run. The type is checked in handle(), which logs the warning and
        // skips the callback.
        QVERIFY(dispatcher.canHandle(fake));
        QTest::ignoreMessage(
            QtWarningMsg, "command \"base::Success\" is not of the class of \"base.Success\"");
        dispatcher.handle(fake);
        QCOMPARE(calls, 0);
    }

    // The connection hands commands over by signal, directly or queued.
    void handleIsASlot_data()
    {
        QTest::addColumn<Qt::ConnectionType>("type");
        QTest::newRow("direct") << Qt::DirectConnection;
        QTest::newRow("queued") << Qt::QueuedConnection;
    }
    void handleIsASlot()
    {
        QFETCH(Qt::ConnectionType, type);
        Source source;
        CommandDispatcher dispatcher;
        QStringList messages;
        dispatcher.addListener<Success>([&messages](const Success& s) { messages << s.message(); });
        // The connect result is verified because a failed connection would otherwise show up only
        // as a timeout below.
        QVERIFY(connect(&source, &Source::commandReceived, &dispatcher, &CommandDispatcher::handle, type));
        auto* cmd = new Success;
        cmd->setMessage(QStringLiteral("done"));
        emit source.commandReceived(CommandPtr(cmd));
        // A direct connection has delivered by now. A queued one needs the event loop, which this
        // macro keeps running until the values match or its time limit passes.
        QTRY_COMPARE(messages, QStringList { QStringLiteral("done") });
    }
};

QTEST_GUILESS_MAIN(TestCommandDispatcher)
#include "tst_commanddispatcher.moc"
