// The table of handlers of received server messages, and the signal emitter.
#include "proto/ServerMessageListener.h"
#include "util/Emitter.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using qv::proto::ServerMessageListener;
using qv::proto::message::ServerMessage;

// Registered by pointer instead of as a callable. The overload of onMessage that runs depends on
// the registration: addListener reaches the one with the payload alone, addServerRequestListener
// the one that also takes the message id.
class Receiver
{
public:
    void onMessage(const qv::proto::base::Failure& failure)
    {
        messages.append(QString::fromStdString(failure.message()));
    }
    void onMessage(quint64 id, const qv::proto::base::Failure&) { ids.append(id); }
    QStringList messages;
    QList<quint64> ids;
};

// One target for each kind of method the emitter can be handed: two signals without arguments, a
// signal with one, and an invokable method that is no signal.
class Signaller : public QObject
{
    Q_OBJECT
public:
    // Counts direct calls, so that a method run by its index shows even though no signal fires.
    int pokes = 0;
    Q_INVOKABLE void poke() { ++pokes; }
Q_SIGNALS:
    void ping();
    void pong();
    void carry(int value);
};

class TestServerMessageListener : public QObject
{
    Q_OBJECT

    static ServerMessage failure(quint64 id, const char* text)
    {
        ServerMessage msg;
        msg.set_id(id);
        // mutable_failure() also selects the oneof case, so the message arrives as kFailure.
        msg.mutable_failure()->set_message(text);
        return msg;
    }

private Q_SLOTS:
    // Handlers of one case run in the order of registration, each with the payload and the id.
    void deliversInOrder()
    {
        ServerMessageListener table;
        Receiver receiver;
        // Only the two lambdas write here. The receiver keeps its own lists, which are compared
        // separately.
        QStringList order;
        table.addListener<qv::proto::base::Failure>(
            ServerMessage::kFailure, [&order](const qv::proto::base::Failure& f) {
                order << QStringLiteral("first:") + QString::fromStdString(f.message());
            });
        table.addListener<qv::proto::base::Failure, Receiver>(ServerMessage::kFailure, &receiver);
        table.addServerRequestListener<qv::proto::base::Failure, Receiver>(
            ServerMessage::kFailure, &receiver);
        table.addListener(ServerMessage::kFailure,
            [&order](const google::protobuf::MessageLite&) { order << QStringLiteral("generic"); });
        QVERIFY(table.canHandle(ServerMessage::kFailure));
        QVERIFY(!table.canHandle(ServerMessage::kEventsEvent));
        table.handle(failure(17, "x"));
        QCOMPARE(order, (QStringList { QStringLiteral("first:x"), QStringLiteral("generic") }));
        QCOMPARE(receiver.messages, QStringList { QStringLiteral("x") });
        QCOMPARE(receiver.ids, QList<quint64> { 17 });
    }

    void ignoresOtherCasesAndEmptyTypedHandlers()
    {
        ServerMessageListener table;
        table.addListener<qv::proto::base::Failure>(
            ServerMessage::kFailure, std::function<void(const qv::proto::base::Failure&)>());
        // An empty typed handler is dropped at registration, so the case still counts as
        // unhandled.
        QVERIFY(!table.canHandle(ServerMessage::kFailure));
        ServerMessage events;
        // Selects a case with an empty payload for which nothing is registered. The default
        // message after it has no case at all. Both calls must simply return.
        events.mutable_eventsevent();
        table.handle(events);
        table.handle(ServerMessage());
    }

    // An empty generic handler is a programming error that shows at delivery.
    void emptyGenericHandlerThrows()
    {
        ServerMessageListener table;
        table.addListener(
            ServerMessage::kFailure, std::function<void(const google::protobuf::MessageLite&)>());
        QVERIFY_THROWS_EXCEPTION(std::bad_function_call, table.handle(failure(1, "x")));
    }

    // A handler may add handlers while the table delivers.
    void addingWhileDelivering()
    {
        ServerMessageListener table;
        int added = 0;
        table.addListener<qv::proto::base::Failure>(
            ServerMessage::kFailure, [&](const qv::proto::base::Failure&) {
                // The first message only adds a handler, so added stays 0. The second runs that
                // handler once and adds another that must wait for a third message. If new
                // handlers ran in the delivery that adds them, the count would be 3.
                table.addListener<qv::proto::base::Failure>(
                    ServerMessage::kFailure, [&](const qv::proto::base::Failure&) { ++added; });
            });
        table.handle(failure(1, "a"));
        table.handle(failure(2, "b"));
        QCOMPARE(added, 1);
    }

    void emitterEmitsByIndex()
    {
        Signaller signaller;
        QSignalSpy spy(&signaller, &Signaller::ping);
        util::Emitter emitter;
        emitter.emitSignal(&signaller, signaller.metaObject()->indexOfSignal("ping()"));
        QCOMPARE(spy.count(), 1);
        // Must be set before the call. The test also fails if the message never comes.
        QTest::ignoreMessage(QtCriticalMsg, "Tried to call emitter with nullpointer callsite");
        emitter.emitSignal(nullptr, 0);
    }

    // What a page may reach through the emitter: argument-less signals, and once some are allowed,
    // only those.
    void emitterRefuses_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<bool>("allowPingOnly");
        QTest::addColumn<bool>("emitted");
        QTest::newRow("signal, no allow list") << QByteArray("pong()") << false << true;
        QTest::newRow("allowed signal") << QByteArray("ping()") << true << true;
        QTest::newRow("signal not allowed") << QByteArray("pong()") << true << false;
        QTest::newRow("invokable method") << QByteArray("poke()") << false << false;
        QTest::newRow("signal with argument") << QByteArray("carry(int)") << false << false;
    }

    void emitterRefuses()
    {
        QFETCH(QByteArray, method);
        QFETCH(bool, allowPingOnly);
        QFETCH(bool, emitted);
        Signaller signaller;
        int fired = 0;
        connect(&signaller, &Signaller::ping, this, [&fired] { ++fired; });
        connect(&signaller, &Signaller::pong, this, [&fired] { ++fired; });
        // A slot may take fewer arguments than its signal, so the same kind of counter fits
        // carry(int).
        connect(&signaller, &Signaller::carry, this, [&fired] { ++fired; });
        util::Emitter emitter;
        if (allowPingOnly)
            emitter.allow(&signaller, signaller.metaObject()->indexOfSignal("ping()"));
        if (!emitted)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refused to emit method")));
        // indexOfMethod finds signals and invokable methods alike, so one lookup serves every row.
        emitter.emitSignal(&signaller, signaller.metaObject()->indexOfMethod(method.constData()));
        // The sum catches both ways of getting through: a refused row must neither fire a signal
        // nor run poke().
        QCOMPARE(fired + signaller.pokes, emitted ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestServerMessageListener)
#include "tst_servermessagelistener.moc"
