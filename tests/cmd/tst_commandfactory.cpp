/*
 * Checks that CommandFactory turns the right members of a ServerMessage into commands and answers
 * the others with a null pointer. The list of members comes from the protobuf descriptor at run
 * time, and a hand-written table says which command each one should give. Further tests cover the
 * message id as text and number, the independence of commands made from one message, and the
 * single factory instance.
 */
#include "cmd/base/Success.h"
#include "cmd/factory/CommandFactory.h"

#include <QTest>

using qv::cmd::CommandFactory;
using qv::proto::message::ServerMessage;

namespace {

// The expected module and tag of one command. The pointers refer to string literals, so copying
// the struct in and out of the hash is harmless.
struct Converted
{
    const char* module;
    const char* tag;
};

// The server members that become commands, with the command each one gives. Every member of the
// envelope that this table does not name must give no command.
const QHash<int, Converted>& convertedMembers()
{
    // Built once, on the first call. The keys are the generated case constants, which equal the
    // field numbers in the protocol, so a number taken from the descriptor can be looked up
    // directly.
    static const QHash<int, Converted> table = {
        { ServerMessage::kChannelEvent, { "base", "ChannelEvent" } },
        { ServerMessage::kSuccess, { "base", "Success" } },
        { ServerMessage::kDial, { "base", "Dial" } },
        { ServerMessage::kPickupEvent, { "base", "PickupEvent" } },
        { ServerMessage::kLocationList, { "location", "LocationList" } },
        { ServerMessage::kSetLocation, { "location", "SetLocation" } },
        { ServerMessage::kReadyToDial, { "mobile", "ReadyToDial" } },
        { ServerMessage::kStartPairingResponse, { "mobile", "StartPairingResponse" } },
        { ServerMessage::kRecordEntry, { "monitor", "RecordEntry" } },
        { ServerMessage::kRecordEvent, { "monitor", "RecordEvent" } },
        { ServerMessage::kConference, { "phone", "Conference" } },
        { ServerMessage::kDtmf, { "phone", "Dtmf" } },
        { ServerMessage::kHold, { "phone", "Hold" } },
        { ServerMessage::kOffhook, { "phone", "Offhook" } },
        // phone::Transfer, not base::Transfer.
        { ServerMessage::kPhoneTransfer, { "phone", "Transfer" } },
        { ServerMessage::kRegister, { "phone", "Register" } },
        { ServerMessage::kPhonebookEntry, { "phonebook", "PhonebookEntry" } },
        { ServerMessage::kPhonebookList, { "phonebook", "PhonebookList" } },
        { ServerMessage::kPhonecallRecordList, { "phonecall", "PhonecallRecordList" } },
        { ServerMessage::kQueueMemberState, { "queue", "QueueMemberState" } },
        { ServerMessage::kVoicemailEntry, { "voicemailbox", "VoicemailEntry" } },
        { ServerMessage::kUserInfo, { "xmppuser", "UserInfo" } },
        { ServerMessage::kLabelList, { "router", "LabelList" } },
    };
    return table;
}

// Selects the member of the given number through reflection, at its defaults.
void selectMember(ServerMessage& message, int number)
{
    const auto* field = ServerMessage::descriptor()->FindFieldByNumber(number);
    // Asking for a mutable member of a oneof selects it, even if no field is set afterwards. The
    // call needs a field of message type, and the number must exist, since FindFieldByNumber()
    // returns null for an unknown one.
    ServerMessage::GetReflection()->MutableMessage(&message, field);
}

} // namespace

class TestCommandFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Makes one row per member of the oneof "msg". A member added to the protocol is tested
    // without any change here, and its row fails if the factory converts it while
    // convertedMembers() does not name it.
    void everyServerMember_data()
    {
        QTest::addColumn<int>("number");
        const auto* oneof = ServerMessage::descriptor()->FindOneofByName("msg");
        QVERIFY(oneof);
        for (int i = 0; i < oneof->field_count(); ++i) {
            const auto* field = oneof->field(i);
            QTest::newRow(field->name().c_str()) << field->number();
        }
    }
    void everyServerMember()
    {
        QFETCH(int, number);
        ServerMessage message;
        message.set_id(9);
        selectMember(message, number);
        // Confirms that reflection selected the intended member, so that a null command later on
        // cannot be blamed on an empty message.
        QCOMPARE(int(message.msg_case()), number);

        const CommandPtr cmd = CommandFactory::Instance().Create(message);
        const auto expected = convertedMembers().constFind(number);
        // converts() and Create() must give the same answer: true goes with a command, false with
        // a null pointer.
        QCOMPARE(CommandFactory::Instance().converts(ServerMessage::MsgCase(number)),
            expected != convertedMembers().cend());
        if (expected == convertedMembers().cend()) {
            QVERIFY(cmd.isNull());
            return;
        }
        QVERIFY(cmd);
        QCOMPARE(cmd->cmdModule(), QLatin1String(expected->module));
        QCOMPARE(cmd->cmdTagName(), QLatin1String(expected->tag));
        QCOMPARE(cmd->iqId(), QStringLiteral("9"));
    }

    void noMember()
    {
        // An id alone is not enough to make a command; without a selected member the result is
        // null.
        ServerMessage message;
        message.set_id(5);
        QVERIFY(CommandFactory::Instance().Create(message).isNull());
    }

    void iqIdKeepsFullWidth_data()
    {
        QTest::addColumn<quint64>("id");
        QTest::addColumn<QString>("iqId");
        QTest::newRow("zero") << quint64(0) << "0";
        QTest::newRow("seven") << quint64(7) << "7";
        // This is 2^32 + 7. Cut to 32 bits it would become 7, the same as the row before, so the
        // full text has to be compared.
        QTest::newRow("above 32 bits") << quint64(4294967303ULL) << "4294967303";
        QTest::newRow("largest") << quint64(18446744073709551615ULL) << "18446744073709551615";
    }
    void iqIdKeepsFullWidth()
    {
        QFETCH(quint64, id);
        QFETCH(QString, iqId);
        ServerMessage message;
        message.set_id(id);
        // Selects the success member with default values, which is enough for Create() to return a
        // command.
        message.mutable_success();
        const CommandPtr cmd = CommandFactory::Instance().Create(message);
        QVERIFY(cmd);
        QCOMPARE(cmd->iqId(), iqId);
        QCOMPARE(cmd->iqIdNumber(), id);
    }

    void eachCallIsAFreshCommand()
    {
        ServerMessage message;
        message.mutable_success()->set_message("ok");
        const CommandPtr first = CommandFactory::Instance().Create(message);
        const CommandPtr second = CommandFactory::Instance().Create(message);
        QVERIFY(first && second);
        QVERIFY(first != second);
        // staticCast does not check the type; it is valid here because the message holds the
        // success member. The change to the first command must not appear in the second.
        first.staticCast<qv::cmd::base::Success>()->setMessage(QStringLiteral("changed"));
        QCOMPARE(second.staticCast<qv::cmd::base::Success>()->message(), QStringLiteral("ok"));
    }

    // Compares addresses, so two equal but separate factories would fail.
    void oneInstance() { QCOMPARE(&CommandFactory::Instance(), &CommandFactory::Instance()); }
};

QTEST_GUILESS_MAIN(TestCommandFactory)
#include "tst_commandfactory.moc"
