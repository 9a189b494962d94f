#include "cmd/base/Failure.h"
#include "cmd/base/Success.h"
#include "cmd/core/Command.h"
#include "cmd/core/CommandDescription.h"
#include "cmd/core/CommandList.h"
#include "cmd/core/WireText.h"
#include "message.pb.h"

#include <QTest>

#include <functional>

using qv::cmd::Command;
using qv::cmd::CommandDescription;
using qv::proto::message::ClientMessage;

namespace {

// A command that the client cannot send: it keeps the root class's writer.
class NoWire : public Command
{
public:
    NoWire()
        : Command(QStringLiteral("voicemailbox"), QStringLiteral("InitTransfer"))
    { }
};

// A small device with credentials, to show that secrets stay out of the log at every depth.
class Device : public Command
{
public:
    Device()
        : Command(QStringLiteral("test"), QStringLiteral("Device"))
    { }
    QString name;
    QString password;
    QStringList capabilities;

    void describe(CommandDescription& description) const override
    {
        description.add("name", name);
        description.addSecret("password", password);
        description.add("capabilities", capabilities);
    }
};

class DeviceList : public qv::cmd::CommandList<Device>
{
public:
    DeviceList()
        : CommandList(QStringLiteral("test"), QStringLiteral("DeviceList"))
    { }
    QString pin;
    qint64 size = 0;
    quint64 callId = 0;
    bool both = false;

    void describe(CommandDescription& description) const override
    {
        description.addSecret("pin", pin);
        description.add("size", size);
        description.add("callId", callId);
        description.add("both", both);
        description.addList("items", items);
    }
};

class Counted : public Command
{
public:
    explicit Counted(int* destroyed)
        : Command(QStringLiteral("test"), QStringLiteral("Counted"))
        , m_destroyed(destroyed)
    { }
    ~Counted() override { ++*m_destroyed; }

private:
    int* m_destroyed;
};

using Maker = std::function<CommandPtr()>;

} // namespace

Q_DECLARE_METATYPE(Maker)

class TestCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshCommand_data()
    {
        QTest::addColumn<Maker>("make");
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("tag");
        QTest::newRow("Success") << Maker([] { return CommandPtr(new qv::cmd::base::Success); }) << "base"
                                 << "Success";
        QTest::newRow("Failure") << Maker([] { return CommandPtr(new qv::cmd::base::Failure); }) << "base"
                                 << "Failure";
        QTest::newRow("no wire form") << Maker([] { return CommandPtr(new NoWire); }) << "voicemailbox"
                                      << "InitTransfer";
    }
    void freshCommand()
    {
        QFETCH(Maker, make);
        QFETCH(QString, module);
        QFETCH(QString, tag);
        const CommandPtr cmd = make();
        QCOMPARE(cmd->cmdModule(), module);
        QCOMPARE(cmd->cmdTagName(), tag);
        QVERIFY(cmd->iqId().isEmpty());
    }

    // Wire texts: a known word and a recurring value are the same shared string each time, other
    // texts come out as sent; values that share a cache slot still come out as sent.
    void wireTexts()
    {
        using qv::cmd::WireText;
        const QString ringing = WireText::word("ringing");
        QCOMPARE(ringing, QStringLiteral("ringing"));
        QCOMPARE(WireText::word("ringing").constData(), ringing.constData());
        QCOMPARE(WireText::word("Ringing"), QStringLiteral("Ringing"));
        const QString source = QStringLiteral("Erika");
        QCOMPARE(WireText::same("Erika", "Erika", source).constData(), source.constData());
        QCOMPARE(WireText::same("Max", "Erika", source), QStringLiteral("Max"));

        QVERIFY(WireText::recurring(std::string()).isNull());
        const QString device = WireText::recurring("Desk phone");
        QCOMPARE(device, QStringLiteral("Desk phone"));
        QCOMPARE(WireText::recurring("Desk phone").constData(), device.constData());
        QCOMPARE(WireText::recurring("J\xc3\xb6rg"), QString::fromUtf8("J\xc3\xb6rg"));
        // More values than slots: every one reads back as sent, whichever took its slot.
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 1000; ++i) {
                const std::string value = "+4930" + std::to_string(i);
                QCOMPARE(WireText::recurring(value), QString::fromStdString(value));
            }
        }
    }

    void stringToBool_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("upper") << "TRUE" << true;
        QTest::newRow("mixed") << "tRuE" << true;
        QTest::newRow("trailing blank") << "true " << false;
        QTest::newRow("leading blank") << " true" << false;
        QTest::newRow("one") << "1" << false;
        QTest::newRow("yes") << "yes" << false;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("null") << QString() << false;
    }
    void stringToBool()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(Command::stringToBool(text), expected);
    }

    void timestampToDateTime_data()
    {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("epoch") << qint64(0) << qint64(0);
        QTest::newRow("sub-second dropped") << qint64(1999) << qint64(1);
        QTest::newRow("negative toward zero") << qint64(-999) << qint64(0);
        QTest::newRow("negative and a half") << qint64(-1500) << qint64(-1);
        QTest::newRow("past 2038") << qint64(4102444800123) << qint64(4102444800);
    }
    void timestampToDateTime()
    {
        QFETCH(qint64, milliseconds);
        QFETCH(qint64, seconds);
        const QDateTime time = Command::timestampToDateTime(milliseconds);
        QCOMPARE(time.toSecsSinceEpoch(), seconds);
        QCOMPARE(time.timeSpec(), Qt::LocalTime);
        QCOMPARE(time.time().msec(), 0);
    }

    // Request ids are unsigned 64-bit on the wire: every one of them survives the text form.
    void iqIdNumber_data()
    {
        QTest::addColumn<QString>("iqId");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<quint64>("expected");
        QTest::newRow("empty") << "" << false << quint64(0);
        QTest::newRow("zero") << "0" << true << quint64(0);
        QTest::newRow("small") << "7" << true << quint64(7);
        QTest::newRow("above 32 bits") << "4294967303" << true << quint64(4294967303ULL);
        QTest::newRow("largest") << "18446744073709551615" << true << quint64(18446744073709551615ULL);
        QTest::newRow("one past largest") << "18446744073709551616" << false << quint64(0);
        QTest::newRow("minus") << "-1" << false << quint64(0);
        QTest::newRow("plus") << "+5" << false << quint64(0);
        QTest::newRow("blank") << " 5" << false << quint64(0);
        QTest::newRow("hex") << "0x10" << false << quint64(0);
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0665") << false << quint64(0);
    }
    void iqIdNumber()
    {
        QFETCH(QString, iqId);
        QFETCH(bool, valid);
        QFETCH(quint64, expected);
        NoWire cmd;
        cmd.setIqId(iqId);
        bool ok = !valid;
        QCOMPARE(cmd.iqIdNumber(&ok), expected);
        QCOMPARE(ok, valid);
    }

    void idText_data()
    {
        QTest::addColumn<quint64>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << quint64(0) << "0";
        QTest::newRow("request") << quint64(3) << "3";
        QTest::newRow("above 32 bits") << quint64(4294967303ULL) << "4294967303";
        QTest::newRow("largest") << quint64(18446744073709551615ULL) << "18446744073709551615";
    }
    void idText()
    {
        QFETCH(quint64, id);
        QFETCH(QString, text);
        QCOMPARE(Command::idText(id), text);
        NoWire cmd;
        cmd.setIqId(Command::idText(id));
        QCOMPARE(cmd.iqIdNumber(), id);
    }

    // The root writer leaves the envelope alone and names the command in one critical line.
    void fillProtoWithoutWireForm()
    {
        ClientMessage message;
        QTest::ignoreMessage(
            QtCriticalMsg, "legacy proto conversion not implemented for \"voicemailbox::InitTransfer\"");
        NoWire().fillProto(message);
        QCOMPARE(message.msg_case(), ClientMessage::MSG_NOT_SET);
        QCOMPARE(message.ByteSizeLong(), size_t(0));
    }

    // Sending goes through writeEnvelope: a command without a wire form is refused, and what the
    // envelope held before does not go out in its place.
    void writeEnvelope_data()
    {
        QTest::addColumn<Maker>("make");
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("msgCase");
        QTest::addColumn<QString>("error");
        QTest::newRow("success") << Maker([] { return CommandPtr(new qv::cmd::base::Success); }) << true
                                 << int(ClientMessage::kSuccess) << "";
        QTest::newRow("failure") << Maker([] { return CommandPtr(new qv::cmd::base::Failure); }) << true
                                 << int(ClientMessage::kFailure) << "";
        QTest::newRow("no wire form")
            << Maker([] { return CommandPtr(new NoWire); }) << false << int(ClientMessage::MSG_NOT_SET)
            << "legacy proto conversion not implemented for \"voicemailbox::InitTransfer\"";
    }
    void writeEnvelope()
    {
        QFETCH(Maker, make);
        QFETCH(bool, written);
        QFETCH(int, msgCase);
        QFETCH(QString, error);
        ClientMessage message;
        message.set_id(41);
        message.mutable_dial()->set_target("205"); // left over from an earlier use
        if (!written)
            QTest::ignoreMessage(QtCriticalMsg, qPrintable(error));
        QString reported = QStringLiteral("untouched");
        QCOMPARE(make()->writeEnvelope(message, &reported), written);
        QCOMPARE(int(message.msg_case()), msgCase);
        QCOMPARE(message.id(), quint64(41));
        QCOMPARE(reported, written ? QStringLiteral("untouched") : error);
    }

    void listCopyIsIndependent()
    {
        DeviceList first;
        first.setIqId(QStringLiteral("5"));
        first.items.append(Device());
        first.items.last().name = QStringLiteral("desk");

        DeviceList copy = first;
        QCOMPARE(copy.iqId(), QStringLiteral("5"));
        QCOMPARE(copy.items.size(), 1);
        copy.items.append(Device());
        copy.items.first().name = QStringLiteral("mobile");

        QCOMPARE(first.items.size(), 1);
        QCOMPARE(first.items.first().name, QStringLiteral("desk"));
        QCOMPARE(copy.cmdTagName(), QStringLiteral("DeviceList"));
    }

    void handleDeletesDerived()
    {
        int destroyed = 0;
        {
            CommandPtr cmd(new Counted(&destroyed));
            const CommandPtr second = cmd;
            cmd.reset();
            QCOMPARE(destroyed, 0);
        }
        QCOMPARE(destroyed, 1);
    }

    void description_data()
    {
        QTest::addColumn<Maker>("make");
        QTest::addColumn<QString>("expected");

        QTest::newRow("no fields") << Maker([] { return CommandPtr(new NoWire); })
                                   << "voicemailbox::InitTransfer";
        QTest::newRow("received success") << Maker([] {
            auto cmd = new qv::cmd::base::Success;
            cmd->setMessage(QStringLiteral("ok"));
            cmd->setIqId(QStringLiteral("18446744073709551615"));
            return CommandPtr(cmd);
        }) << "base::Success iqId: 18446744073709551615 {message: \"ok\"}";
        QTest::newRow("failure") << Maker([] {
            auto cmd = new qv::cmd::base::Failure;
            cmd->setCode(-3);
            cmd->setMessage(QStringLiteral("say \"no\"\\"));
            return CommandPtr(cmd);
        }) << "base::Failure {code: -3, message: \"say \\\"no\\\"\\\\\"}";
        QTest::newRow("secrets masked at every depth")
            << Maker([] {
                   auto cmd = new DeviceList;
                   cmd->pin = QStringLiteral("4711");
                   cmd->size = -2;
                   cmd->callId = 18446744073709551615ULL;
                   cmd->both = true;
                   Device device;
                   device.name = QStringLiteral("desk");
                   device.password = QStringLiteral("s3cret");
                   device.capabilities = { QStringLiteral("hold"), QStringLiteral("dial") };
                   cmd->items = { device, Device() };
                   return CommandPtr(cmd);
               })
            << "test::DeviceList {pin: <<PIN>>, size: -2, callId: 18446744073709551615, both: true, items: "
               "[{name: \"desk\", password: <<PASSWORD>>, capabilities: [\"hold\", \"dial\"]}, "
               "{name: \"\", password: \"\", capabilities: []}]}";
    }
    void description()
    {
        QFETCH(Maker, make);
        QFETCH(QString, expected);
        const QString text = make()->description();
        QCOMPARE(text, expected);
        QVERIFY(!text.contains(QLatin1String("4711")));
        QVERIFY(!text.contains(QLatin1String("s3cret")));
    }
};

QTEST_GUILESS_MAIN(TestCommand)
#include "tst_command.moc"
