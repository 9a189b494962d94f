// The table of handlers of received server messages, and the signal emitter.
#include "proto/ServerMessageListener.h"
#include "util/Emitter.h"

#include <QSignalSpy>
#include <QTest>

using qv::proto::ServerMessageListener;
using qv::proto::message::ServerMessage;

class Receiver
{
public:
    void onMessage(const qv::proto::base::Failure& failure) { messages.append(QString::fromStdString(failure.message())); }
    void onMessage(quint64 id, const qv::proto::base::Failure&) { ids.append(id); }
    QStringList messages;
    QList<quint64> ids;
};

class Signaller : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void ping();
};

class TestServerMessageListener : public QObject
{
    Q_OBJECT

    static ServerMessage failure(quint64 id, const char* text)
    {
        ServerMessage msg;
        msg.set_id(id);
        msg.mutable_failure()->set_message(text);
        return msg;
    }

private Q_SLOTS:
    // Handlers of one case run in the order of registration, each with the payload and the id.
    void deliversInOrder()
    {
        ServerMessageListener table;
        Receiver receiver;
        QStringList order;
        table.addListener<qv::proto::base::Failure>(ServerMessage::kFailure,
            [&order](const qv::proto::base::Failure& f) { order << QStringLiteral("first:") + QString::fromStdString(f.message()); });
        table.addListener<qv::proto::base::Failure, Receiver>(ServerMessage::kFailure, &receiver);
        table.addServerRequestListener<qv::proto::base::Failure, Receiver>(ServerMessage::kFailure, &receiver);
        table.addListener(ServerMessage::kFailure, [&order](const google::protobuf::MessageLite&) { order << QStringLiteral("generic"); });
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
        table.addListener<qv::proto::base::Failure>(ServerMessage::kFailure, std::function<void(const qv::proto::base::Failure&)>());
        QVERIFY(!table.canHandle(ServerMessage::kFailure));
        ServerMessage events;
        events.mutable_eventsevent();
        table.handle(events);
        table.handle(ServerMessage());
    }

    // An empty generic handler is a programming error that shows at delivery.
    void emptyGenericHandlerThrows()
    {
        ServerMessageListener table;
        table.addListener(ServerMessage::kFailure, std::function<void(const google::protobuf::MessageLite&)>());
        QVERIFY_THROWS_EXCEPTION(std::bad_function_call, table.handle(failure(1, "x")));
    }

    // A handler may add handlers while the table delivers.
    void addingWhileDelivering()
    {
        ServerMessageListener table;
        int added = 0;
        table.addListener<qv::proto::base::Failure>(ServerMessage::kFailure, [&](const qv::proto::base::Failure&) {
            table.addListener<qv::proto::base::Failure>(ServerMessage::kFailure, [&](const qv::proto::base::Failure&) { ++added; });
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
        QTest::ignoreMessage(QtCriticalMsg, "Tried to call emitter with nullpointer callsite");
        emitter.emitSignal(nullptr, 0);
    }
};

QTEST_GUILESS_MAIN(TestServerMessageListener)
#include "tst_servermessagelistener.moc"
