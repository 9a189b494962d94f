#include "ProtocDecode.h"
#include "cmd/CommandFactory.h"
#include "cmd/base/Failure.h"
#include "cmd/base/Success.h"

#include <QTest>

#include <functional>

using qv::cmd::CommandFactory;
using qv::proto::message::ClientMessage;
using qv::proto::message::ServerMessage;

namespace {

using Maker = std::function<CommandPtr()>;

CommandPtr success(const QString& text)
{
    auto cmd = new qv::cmd::base::Success;
    cmd->setMessage(text);
    return CommandPtr(cmd);
}

CommandPtr failure(int code, const QString& text)
{
    auto cmd = new qv::cmd::base::Failure;
    cmd->setCode(code);
    cmd->setMessage(text);
    return CommandPtr(cmd);
}

} // namespace

Q_DECLARE_METATYPE(Maker)

class TestBaseCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The client's wire form of each command, as protoc reads the bytes back: exactly the fields
    // that carry a value, the envelope id as the sender set it.
    void wireForm_data()
    {
        QTest::addColumn<Maker>("make");
        QTest::addColumn<QString>("decoded");

        QTest::newRow("success, empty message: member 150 with an empty body")
            << Maker([] { return success(QString()); }) << "id: 3\nsuccess {\n}\n";
        QTest::newRow("success") << Maker([] { return success(QStringLiteral("ok")); })
                                 << "id: 3\nsuccess {\n  message: \"ok\"\n}\n";
        QTest::newRow("success, UTF-8") << Maker([] { return success(QStringLiteral("Grüße")); })
                                        << "id: 3\nsuccess {\n  message: \"Gr\\303\\274\\303\\237e\"\n}\n";
        QTest::newRow("failure: the code never reaches the wire")
            << Maker([] { return failure(42, QStringLiteral("Device not found")); })
            << "id: 3\nfailure {\n  message: \"Device not found\"\n}\n";
        QTest::newRow("failure, no message")
            << Maker([] { return failure(0, QString()); }) << "id: 3\nfailure {\n}\n";
    }
    void wireForm()
    {
        QFETCH(Maker, make);
        QFETCH(QString, decoded);
        ClientMessage message;
        message.set_id(3);
        QVERIFY(make()->writeEnvelope(message));
        QCOMPARE(decodeClientMessage(message), decoded);
    }

    // Writing into an envelope that holds the same member reuses it; another member is replaced.
    void fillProtoReusesOrReplaces()
    {
        ClientMessage message;
        message.set_id(7);
        message.mutable_dial()->set_target("205");
        qv::cmd::base::Success first;
        first.setMessage(QStringLiteral("first"));
        first.fillProto(message);
        QCOMPARE(message.msg_case(), ClientMessage::kSuccess);
        const auto* member = &message.success();

        qv::cmd::base::Success second;
        second.fillProto(message);
        QCOMPARE(&message.success(), member);
        QCOMPARE(decodeClientMessage(message), QStringLiteral("id: 7\nsuccess {\n}\n"));

        failure(0, QStringLiteral("no")).data()->fillProto(message);
        QCOMPARE(decodeClientMessage(message), QStringLiteral("id: 7\nfailure {\n  message: \"no\"\n}\n"));
    }

    // A server answer through the factory and back out as the client's answer keeps its text and,
    // through the iq id, its full 64-bit request id.
    void successRoundTrip_data()
    {
        QTest::addColumn<quint64>("id");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << quint64(1) << QByteArray();
        QTest::newRow("text") << quint64(7) << QByteArray("ok");
        QTest::newRow("UTF-8, largest id") << quint64(18446744073709551615ULL) << QByteArray("Grüße ✓");
    }
    void successRoundTrip()
    {
        QFETCH(quint64, id);
        QFETCH(QByteArray, text);
        ServerMessage received;
        received.set_id(id);
        received.mutable_success()->set_message(text.toStdString());
        ServerMessage parsed;
        QVERIFY(parsed.ParseFromString(received.SerializeAsString()));

        const CommandPtr cmd = CommandFactory::Instance().Create(parsed);
        QVERIFY(cmd);
        const auto* typed = dynamic_cast<const qv::cmd::base::Success*>(cmd.data());
        QVERIFY(typed);
        QCOMPARE(typed->message(), QString::fromUtf8(text));

        ClientMessage answer;
        answer.set_id(cmd->iqIdNumber());
        QVERIFY(cmd->writeEnvelope(answer));
        QCOMPARE(answer.id(), id);
        QCOMPARE(answer.msg_case(), ClientMessage::kSuccess);
        QCOMPARE(QByteArray::fromStdString(answer.success().message()), text);
    }
};

QTEST_GUILESS_MAIN(TestBaseCommands)
#include "tst_basecommands.moc"
