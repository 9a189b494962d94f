/*
 * Checks the base commands in both directions: what a client command writes into a ClientMessage,
 * and which command the factory makes of a ServerMessage. Outgoing messages are serialized and
 * read back by protoc, so the expected texts come from an independent reader and not from the code
 * under test. Incoming ones are compared through the command's log line or its getters. The later
 * slots cover the narrow conversions, such as ids, times, label names and numbers sent as text,
 * and the writers of the legacy configuration messages, which have no envelope.
 */
#include "CommandTesting.h"
#include "cmd/base/BaseConversions.h"
#include "cmd/base/CallerIdUpdate.h"
#include "cmd/base/ChannelEvent.h"
#include "cmd/base/Dial.h"
#include "cmd/base/Failure.h"
#include "cmd/base/Hangup.h"
#include "cmd/base/Identity.h"
#include "cmd/base/OutboundRuleList.h"
#include "cmd/base/Pickup.h"
#include "cmd/base/PickupEvent.h"
#include "cmd/base/RoleList.h"
#include "cmd/base/Success.h"
#include "cmd/base/SystemConfiguration.h"
#include "cmd/base/Transfer.h"

#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace qv::cmd::base;
using qv::cmd::CommandFactory;
using qv::proto::message::ClientMessage;
using qv::proto::message::ServerMessage;

namespace {

using Maker = CommandMaker;

// Builds the command on the heap and hands the raw pointer to the CommandPtr, which owns it from
// then on. The rows call this inside a lambda, so each row makes its command when it runs and not
// while the table is filled.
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

// The new label belongs to the event; the returned pointer is for setting further fields, as the
// full channel event row does with display name, value and visibility. The type is a parameter so
// that callLabels() can pass a bare number through a cast.
qv::proto::call::Label* addCallLabel(
    qv::proto::legacy::ChannelEvent* event, const char* name, qv::proto::call::Label::Type type)
{
    qv::proto::call::Label* label = event->add_labels();
    label->set_name(name);
    label->set_type(type);
    return label;
}

} // namespace

// Qt Test runs each private slot as a test and pairs it with the slot of the same name plus
// "_data", once per row, so the two names must change together. The class has no members: each
// test builds its own messages, and none depends on another having run before.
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

        // Choosing the member is itself information: an empty text is a default and is left out,
        // yet "success {}" must still appear, or the receiver could not tell which answer it got.
        QTest::newRow("success, empty message: member 150 with an empty body")
            << Maker([] { return success(QString()); }) << "id: 3\nsuccess {\n}\n";
        QTest::newRow("success") << Maker([] { return success(QStringLiteral("ok")); })
                                 << "id: 3\nsuccess {\n  message: \"ok\"\n}\n";
        // protoc prints non-ASCII bytes as octal escapes. "ü" is C3 BC in UTF-8 and becomes
        // \303\274, "ß" is C3 9F and becomes \303\237; the backslashes are doubled for the C++
        // literal.
        QTest::newRow("success, UTF-8") << Maker([] { return success(QStringLiteral("Grüße")); })
                                        << "id: 3\nsuccess {\n  message: \"Gr\\303\\274\\303\\237e\"\n}\n";
        // Code 42 is set on the command but has no line in the expected text, so a writer that
        // began to send it would break this row.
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
        // The id is set before the command writes itself, and each expected text starts with "id:
        // 3". This proves that writeEnvelope() fills its member and leaves the envelope's id
        // alone.
        message.set_id(3);
        QVERIFY(make()->writeEnvelope(message));
        QCOMPARE(decodeClientMessage(message), decoded);
    }

    // Writing into an envelope that holds the same member reuses it; another member is replaced.
    void fillProtoReusesOrReplaces()
    {
        ClientMessage message;
        message.set_id(7);
        // The envelope starts with a different member. The members share one oneof, so writing
        // Success has to drop the dial and its target, while id 7 lies outside the oneof and
        // stays.
        message.mutable_dial()->set_target("205");
        qv::cmd::base::Success first;
        first.setMessage(QStringLiteral("first"));
        first.fillProto(message);
        QCOMPARE(message.msg_case(), ClientMessage::kSuccess);
        // The address is kept to tell reuse from replacement: clearing the oneof and creating the
        // member again could give the same text, but need not give the same object.
        const auto* member = &message.success();

        qv::cmd::base::Success second;
        // The second command has no text, so a reused member must lose "first". A writer that
        // skips empty strings without clearing the field would leave the old text in the output.
        second.fillProto(message);
        QCOMPARE(&message.success(), member);
        QCOMPARE(decodeClientMessage(message), QStringLiteral("id: 7\nsuccess {\n}\n"));

        // Switching to failure destroys the success member, so the pointer taken above must not be
        // used after this line. The temporary CommandPtr lives until the end of the statement,
        // which keeps data() valid during the call.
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
        // The id is 2^64 - 1. A detour through a 32-bit or a signed 64-bit number with a range
        // check, or through a double, would not bring it back unchanged.
        QTest::newRow("UTF-8, largest id") << quint64(18446744073709551615ULL) << QByteArray("Grüße ✓");
    }
    void successRoundTrip()
    {
        QFETCH(quint64, id);
        QFETCH(QByteArray, text);
        ServerMessage received;
        received.set_id(id);
        received.mutable_success()->set_message(text.toStdString());
        // Going through bytes gives the factory what a receiver holds. With the empty text the
        // string field is absent from the bytes, but the success member is still present and must
        // still become a command.
        ServerMessage parsed;
        QVERIFY(parsed.ParseFromString(received.SerializeAsString()));

        const CommandPtr cmd = CommandFactory::Instance().Create(parsed);
        QVERIFY(cmd);
        const auto* typed = dynamic_cast<const qv::cmd::base::Success*>(cmd.data());
        QVERIFY(typed);
        QCOMPARE(typed->message(), QString::fromUtf8(text));

        ClientMessage answer;
        // The envelope id is not written by the command, so the caller copies it from the iq id.
        // This is the link by which an answer finds its request, and the comparison below fails if
        // any bit is lost.
        answer.set_id(cmd->iqIdNumber());
        QVERIFY(cmd->writeEnvelope(answer));
        QCOMPARE(answer.id(), id);
        QCOMPARE(answer.msg_case(), ClientMessage::kSuccess);
        QCOMPARE(QByteArray::fromStdString(answer.success().message()), text);
    }

    // The requests of the phone-call, pickup and queue services: exactly the fields that carry a
    // value, in the member of each class.
    void requestWireForm_data()
    {
        addWireFormColumns();

        // The expected texts here have no id line, because compareWireForm() uses an envelope
        // whose id was never set, unlike wireForm() with its id 3.
        QTest::newRow("caller id update") << command<CallerIdUpdate>([](CallerIdUpdate& c) {
            c.setChannel("SIP/201-0000002a");
            c.setName("Müller");
        }) << "callerIdUpdate {\n  channel: \"SIP/201-0000002a\"\n  name: \"M\\303\\274ller\"\n}\n";
        // protoc prints fields by their number and not in the order of the setters: the prefix is
        // set second here but printed third, after viasetting. Reordering the setters therefore
        // changes nothing in the expected text.
        QTest::newRow("dial, all five fields") << command<Dial>([](Dial& c) {
            c.setTarget("0301234567");
            c.setPrefix("0");
            c.setViasetting("sales");
            c.setDevice("17");
            c.setUserName("alice");
        })
                                               << "dial {\n  target: \"0301234567\"\n  viasetting: "
                                                  "\"sales\"\n  prefix: \"0\"\n  device: \"17\"\n"
                                                  "  userName: \"alice\"\n}\n";
        QTest::newRow("dial, nothing set: an empty member") << command<Dial>([](Dial&) {}) << "dial {\n}\n";
        // The phone call goes out as a string here, so 2^64 - 1 appears in quotes. In a transfer
        // it is a signed number, printed without quotes as in the -5 below.
        QTest::newRow("hangup: the call id as text, all 64 bits")
            << command<Hangup>([](Hangup& c) { c.setPhonecall("18446744073709551615"); })
            << "hangup {\n  phonecall: \"18446744073709551615\"\n}\n";
        QTest::newRow("hangup with a channel") << command<Hangup>([](Hangup& c) {
            c.setChannel("c1");
            c.setPhonecall("7");
        }) << "hangup {\n  channel: \"c1\"\n  phonecall: \"7\"\n}\n";
        QTest::newRow("pickup") << command<Pickup>([](Pickup& c) {
            c.setTarget("205");
            c.setDevice("Desk");
        }) << "pickup {\n  target: \"205\"\n  device: \"Desk\"\n}\n";
        // A zero call and a false "both" equal the defaults of their fields and do not reach the
        // wire. The receiver cannot tell them from values that were never set.
        QTest::newRow("transfer: zero call, no prefix, not both: only the target") << command<Transfer>(
            [](Transfer& c) { c.setTarget("+4930555"); }) << "transfer {\n  target: \"+4930555\"\n}\n";
        QTest::newRow("transfer of both parties") << command<Transfer>([](Transfer& c) {
            c.setChannel("c9");
            c.setPhonecall(-5);
            c.setTarget("210");
            c.setPrefix("9");
            c.setBoth(true);
        })
                                                  << "transfer {\n  channel: \"c9\"\n  phonecall: -5\n  "
                                                     "target: \"210\"\n  prefix: \"9\"\n  both: true\n}\n";
    }
    void requestWireForm() { compareWireForm(); }

    // Every server member of the module into its command, with the iq id of the envelope.
    void serverMembers_data()
    {
        // The rows name the message, and compareConversion() serializes and parses it before the
        // factory sees it. The description prints fields in the command's own order, which differs
        // from the wire: a dial shows its prefix before viasetting.
        addConversionColumns();

        QTest::newRow("success") << serverMessage(7, [](auto& m) { m.mutable_success()->set_message("ok"); })
                                 << "base::Success iqId: 7 {message: \"ok\"}";
        QTest::newRow("dial from the server keeps its user name")
            << serverMessage(12,
                   [](auto& m) {
                       auto* dial = m.mutable_dial();
                       dial->set_target("205");
                       dial->set_viasetting("sales");
                       dial->set_prefix("0");
                       dial->set_device("17");
                       dial->set_username("alice");
                   })
            << "base::Dial iqId: 12 {target: \"205\", prefix: \"0\", viasetting: \"sales\", device: \"17\", "
               "userName: \"alice\"}";
        QTest::newRow("channel event, every field")
            << serverMessage(0,
                   [](auto& m) {
                       auto* e = m.mutable_channelevent();
                       // One second and 500000000 nanoseconds are one time stamp and come out as
                       // 1500 milliseconds.
                       e->mutable_busysince()->set_seconds(1);
                       e->mutable_busysince()->set_nanos(500000000);
                       e->set_eventtype("busy");
                       e->set_eventid("events/event-9");
                       e->set_eventdetails("answered");
                       // This is 2^32 + 7, which would shrink to 7 if it were held in 32 bits. The
                       // target's phonebook entry id further down, 2^33 + 1, would likewise shrink
                       // to 1.
                       e->set_phonecallid(4294967303ULL);
                       e->set_chain("chain-1");
                       e->set_outbound(true);
                       e->set_internal(true);
                       e->set_username("alice");
                       e->set_sourcename("Alice");
                       e->set_sourcenumber("201");
                       e->set_sourcephonebookentryid(-1);
                       e->set_device("Desk");
                       e->set_targetname("Bob");
                       e->set_targetnumber("202");
                       e->set_targetphonebookentryid(8589934593LL);
                       e->set_fromname("Carol");
                       e->set_fromnumber("203");
                       e->set_resume(true);
                       e->set_fromresource("queues/queue-4");
                       // The wire has no numeric label id here: 17 is taken from the end of the
                       // resource name, and the enum value SKILL becomes the text "Skill".
                       auto* label = addCallLabel(e, "labels/label-17", qv::proto::call::Label::SKILL);
                       label->set_display_name("VIP");
                       label->set_value("gold");
                       label->set_visible(true);
                   })
            << "base::ChannelEvent iqId: 0 {userName: \"alice\", eventType: \"busy\", eventId: "
               "\"events/event-9\", "
               "eventDetails: \"answered\", outbound: true, internal: true, sourceName: \"Alice\", "
               "sourceNumber: \"201\", sourcePhonebookEntryId: -1, targetName: \"Bob\", targetNumber: "
               "\"202\", "
               "targetPhonebookEntryId: 8589934593, busySince: 1500, device: \"Desk\", fromName: \"Carol\", "
               "fromNumber: \"203\", fromResource: \"queues/queue-4\", phonecallId: 4294967303, chain: "
               "\"chain-1\", "
               "labelList: {items: [{id: 17, displayName: \"VIP\", type: \"Skill\", value: \"gold\", "
               "visible: true}]}, "
               "resume: true}";
        // Calling mutable_channelevent() is enough to select the member, although nothing is set
        // in it. The log line then shows every field at its default, with an absent busySince as 0
        // and the label list as empty.
        QTest::newRow("channel event, nothing set")
            << serverMessage(3, [](auto& m) { m.mutable_channelevent(); })
            << "base::ChannelEvent iqId: 3 {userName: \"\", eventType: \"\", eventId: \"\", eventDetails: "
               "\"\", "
               "outbound: false, internal: false, sourceName: \"\", sourceNumber: \"\", "
               "sourcePhonebookEntryId: 0, "
               "targetName: \"\", targetNumber: \"\", targetPhonebookEntryId: 0, busySince: 0, device: \"\", "
               "fromName: \"\", fromNumber: \"\", fromResource: \"\", phonecallId: 0, chain: \"\", "
               "labelList: {items: []}, resume: false}";
        QTest::newRow("pickup event")
            << serverMessage(5,
                   [](auto& m) {
                       auto* e = m.mutable_pickupevent();
                       e->set_eventtype("ringing");
                       e->set_eventid("events/event-3");
                       e->set_sourcename("Alice");
                       e->set_sourcenumber("201");
                       e->set_sourcephonebookentryid(44);
                       // The target is text on the wire but a number in the command, hence 205
                       // without quotes in the description. The labels of this event also differ
                       // from those of a channel event: id and type arrive ready made and are not
                       // derived from a name or an enum.
                       e->set_target("205");
                       e->set_targetname("Bob");
                       e->set_targetphonebookentryid(45);
                       e->set_queue("queues/queue-2");
                       e->set_queuename("Sales");
                       auto* label = e->mutable_labellist()->add_labels();
                       label->set_id(3);
                       label->set_displayname("Urgent");
                       label->set_type("Generic");
                       label->set_value("1");
                       label->set_visible(true);
                   })
            << "base::PickupEvent iqId: 5 {eventType: \"ringing\", eventId: \"events/event-3\", sourceName: "
               "\"Alice\", "
               "sourceNumber: \"201\", sourcePhonebookEntryId: 44, target: 205, targetName: \"Bob\", "
               "targetPhonebookEntryId: 45, queue: \"queues/queue-2\", queueName: \"Sales\", labelList: "
               "{items: "
               "[{id: 3, displayName: \"Urgent\", type: \"Generic\", value: \"1\", visible: true}]}}";
    }
    void serverMembers() { compareConversion(); }

    // Call ids and phonebook entry ids keep every bit of the wire: two calls whose ids differ only
    // above bit 31 stay two calls.
    void channelEventIdsKeepTheirWidth_data()
    {
        QTest::addColumn<quint64>("phonecallId");
        QTest::addColumn<qint64>("phonebookEntryId");
        QTest::newRow("small") << quint64(7) << qint64(44);
        // Cut to 32 bits this value would equal the 7 of the row before. The next row, 2^31, is
        // the first value that turns negative in a signed 32-bit number.
        QTest::newRow("2^32 + 7") << quint64(4294967303ULL) << qint64(4294967303LL);
        QTest::newRow("2^31") << quint64(2147483648ULL) << qint64(2147483648LL);
        QTest::newRow("largest") << quint64(18446744073709551615ULL) << qint64(9223372036854775807LL);
        QTest::newRow("negative entry") << quint64(1) << qint64(-1);
        // The smallest qint64 cannot be written as one literal, because the minus sign is applied
        // after 9223372036854775808 has been read, and that number does not fit.
        QTest::newRow("smallest entry") << quint64(1) << qint64(-9223372036854775807LL - 1);
    }
    void channelEventIdsKeepTheirWidth()
    {
        QFETCH(quint64, phonecallId);
        QFETCH(qint64, phonebookEntryId);
        ServerMessage message;
        message.mutable_channelevent()->set_phonecallid(phonecallId);
        message.mutable_channelevent()->set_sourcephonebookentryid(phonebookEntryId);
        message.mutable_channelevent()->set_targetphonebookentryid(phonebookEntryId);
        const auto event = convertedAs<ChannelEvent>(message);
        QVERIFY(event);
        QCOMPARE(event->phonecallId(), phonecallId);
        QCOMPARE(event->sourcePhonebookEntryId(), phonebookEntryId);
        QCOMPARE(event->targetPhonebookEntryId(), phonebookEntryId);

        ServerMessage other = message;
        // Flipping bit 40 leaves the low 32 bits equal, so the ids differ just in the upper half:
        // 7 becomes 1099511627783. With the largest id the bit is cleared instead of set, and the
        // two still differ.
        other.mutable_channelevent()->set_phonecallid(phonecallId ^ (quint64(1) << 40));
        QVERIFY(convertedAs<ChannelEvent>(other)->phonecallId() != event->phonecallId());
    }

    void busySince_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<int>("nanos");
        QTest::addColumn<quint64>("milliseconds");
        QTest::newRow("absent") << false << qint64(0) << 0 << quint64(0);
        QTest::newRow("1.5 s") << true << qint64(1) << 500000000 << quint64(1500);
        // Nanoseconds are cut and not rounded: 999999 / 1000000 is 0, so the result stays 10000,
        // where rounding would give 10001. The next row keeps 123 of its 123456789 nanoseconds.
        QTest::newRow("sub-millisecond dropped") << true << qint64(10) << 999999 << quint64(10000);
        QTest::newRow("a date in 2023")
            << true << qint64(1700000000) << 123456789 << quint64(1700000000123ULL);
    }
    void busySince()
    {
        QFETCH(bool, present);
        QFETCH(qint64, seconds);
        QFETCH(int, nanos);
        QFETCH(quint64, milliseconds);
        ServerMessage message;
        auto* event = message.mutable_channelevent();
        // Touching mutable_busysince() would create the time stamp even with zeros in it, so the
        // absent case must not call it at all.
        if (present) {
            event->mutable_busysince()->set_seconds(seconds);
            event->mutable_busysince()->set_nanos(nanos);
        }
        QCOMPARE(convertedAs<ChannelEvent>(message)->busySince(), milliseconds);
    }

    // Labels of a call: the id from the end of the resource name, the type by its number.
    void callLabels()
    {
        ServerMessage message;
        auto* event = message.mutable_channelevent();
        addCallLabel(event, "labels/label-17", qv::proto::call::Label::SKILL);
        addCallLabel(event, "xyz", qv::proto::call::Label::UNKNOWN);
        addCallLabel(event, "skills/skill-99999999999", qv::proto::call::Label::GENERIC);
        // The type is given as the bare number 7 and must read as "Generic", whereas UNKNOWN in
        // the second label has a text of its own. The id is 0 because the name has no slash.
        addCallLabel(event, "label-5", qv::proto::call::Label::Type(7));
        addCallLabel(event, "labels/Label-6", qv::proto::call::Label::GENERIC);
        addCallLabel(event, "a/b/labels/label-0042", qv::proto::call::Label::SKILL);
        const auto labels = convertedAs<ChannelEvent>(message)->labelList().items;
        // The size is compared first because a failed QCOMPARE leaves the slot, which keeps the
        // loop from indexing past a shorter list. It also shows that a label without a usable id
        // is kept, with id 0, and not dropped.
        QCOMPARE(labels.size(), 6);
        const QList<int> ids = { 17, 0, 0, 0, 0, 42 };
        const QStringList types = { "Skill", "Unknown", "Generic", "Generic", "Generic", "Skill" };
        for (int i = 0; i < labels.size(); ++i) {
            QCOMPARE(labels.at(i).id(), ids.at(i));
            QCOMPARE(labels.at(i).type(), types.at(i));
        }
    }

    // The id of a call label is the number that ends its resource name, as the pattern
    // "^.*/[a-z]+-(\d+)$" finds it (the pattern itself is the oracle), read as a 32-bit number.
    void callLabelId_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("id");
        QTest::newRow("resource name") << QByteArray("labels/label-17") << 17;
        // Leading zeros are allowed and the digits are read as decimal: 0042 gives 42, not the 34
        // of an octal reading.
        QTest::newRow("nested") << QByteArray("a/b/labels/label-0042") << 42;
        QTest::newRow("slash first") << QByteArray("/label-9") << 9;
        QTest::newRow("no slash") << QByteArray("label-5") << 0;
        QTest::newRow("capital") << QByteArray("labels/Label-6") << 0;
        QTest::newRow("no letters") << QByteArray("labels/-6") << 0;
        QTest::newRow("no digits") << QByteArray("labels/label-") << 0;
        QTest::newRow("trailing letter") << QByteArray("labels/label-1x") << 0;
        QTest::newRow("two hyphens") << QByteArray("labels/lab-el-1") << 0;
        QTest::newRow("non-ASCII letter") << QByteArray("labels/läbel-3") << 0;
        QTest::newRow("non-ASCII digit") << QByteArray("labels/label-\xd9\xa5") << 0;
        // The last number that fits a signed 32-bit int, 2^31 - 1. Anything larger gives 0,
        // neither a wrapped nor a clamped value, as the next two rows show.
        QTest::newRow("largest") << QByteArray("labels/label-2147483647") << 2147483647;
        QTest::newRow("beyond 32 bits") << QByteArray("skills/skill-99999999999") << 0;
        QTest::newRow("just beyond") << QByteArray("labels/label-2147483648") << 0;
        // In the pattern "$" also matches before one line feed at the very end, so this name still
        // yields 17, while two line feeds yield 0. A hand-written parser has to copy this
        // behaviour.
        QTest::newRow("final line break") << QByteArray("labels/label-17\n") << 17;
        QTest::newRow("two final line breaks") << QByteArray("labels/label-17\n\n") << 0;
        // The dot does not match a line feed, so the part before the slash cannot span one. A
        // carriage return is an ordinary character to the dot, which gives the next row its 3, but
        // at the end of the name it is not skipped as a line feed is.
        QTest::newRow("line break before the slash") << QByteArray("x\ny/label-3") << 0;
        QTest::newRow("carriage return before the slash") << QByteArray("x\ry/label-3") << 3;
        QTest::newRow("final carriage return") << QByteArray("labels/label-3\r") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
    }
    void callLabelId()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, id);
        const int found = qv::cmd::base::callLabelId(name.toStdString());
        QCOMPARE(found, id);

        static const QRegularExpression pattern(QStringLiteral("^.*\\/[a-z]+\\-(\\d+)$"));
        const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(name));
        // The result is held against the pattern as well as the table, so an expected value that
        // is itself mistaken also fails. toInt() returns 0 on overflow, so the pattern agrees with
        // the rows beyond 32 bits.
        QCOMPARE(found, match.hasMatch() ? match.captured(1).toInt(nullptr, 10) : 0);
    }

    void pickupTarget_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<int>("expected");
        QTest::newRow("number") << QByteArray("205") << 205;
        QTest::newRow("negative") << QByteArray("-3") << -3;
        // The whole text must be a number: "2x" gives 0 and not 2. Text that cannot be read, is
        // empty or exceeds 32 bits ends as 0 too, so a target of 0 does not tell these cases
        // apart.
        QTest::newRow("trailing letter") << QByteArray("2x") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("beyond 32 bits") << QByteArray("2147483648") << 0;
        QTest::newRow("largest") << QByteArray("2147483647") << 2147483647;
    }
    void pickupTarget()
    {
        QFETCH(QByteArray, target);
        QFETCH(int, expected);
        ServerMessage message;
        message.mutable_pickupevent()->set_target(target.toStdString());
        QCOMPARE(convertedAs<PickupEvent>(message)->target(), expected);
    }

    // The parts of the user configuration write themselves back into their legacy messages.
    void identityWriter_data()
    {
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("callWaiting");
        QTest::addColumn<QString>("decoded");
        // Field order: userId 1, extension 2, callWaiting 4, authRole 6, debug 9.
        const QString tail = "authRole: \"ROLE_ADMIN\"\ndebug: \"on\"\n";
        // The plus binds tighter than the stream operator, so the tail joins just the last text of
        // a row. The first two texts are the user id and the call waiting setting as the bag holds
        // them.
        QTest::newRow("user id and call waiting")
            << "42"
            << "true"
            << "userId: 42\nextension: \"201\"\ncallWaiting: true\n" + tail;
        QTest::newRow("id with a trailing letter") << "42a"
                                                   << "true"
                                                   << "extension: \"201\"\ncallWaiting: true\n" + tail;
        QTest::newRow("negative id") << "-7"
                                     << "false"
                                     << "userId: -7\nextension: \"201\"\n" + tail;
        // An id that does not fit is left out altogether. Cutting 4294967296 to 32 bits would give
        // 0, and the field would be absent for a different reason; "42a" above shows the same rule
        // for text that is no number.
        QTest::newRow("2^32 does not fit") << "4294967296"
                                           << "false"
                                           << "extension: \"201\"\n" + tail;
        // Just the exact text "true" switches call waiting on. "True", "1" and "false" all lead to
        // the default false, which protoc does not show.
        QTest::newRow("call waiting with a capital") << "1"
                                                     << "True"
                                                     << "userId: 1\nextension: \"201\"\n" + tail;
        QTest::newRow("call waiting as a digit") << "1"
                                                 << "1"
                                                 << "userId: 1\nextension: \"201\"\n" + tail;
        QTest::newRow("no id at all") << QString() << QString() << "extension: \"201\"\n" + tail;
    }
    void identityWriter()
    {
        QFETCH(QString, userId);
        QFETCH(QString, callWaiting);
        QFETCH(QString, decoded);
        Identity identity;
        // A null string means that the key is not put into the bag at all, which the last row uses
        // for both values. An empty but non-null string would still be inserted.
        if (!userId.isNull())
            identity.insert("db_003use_id", userId);
        if (!callWaiting.isNull())
            identity.insert("db_011acc_callwaiting", callWaiting);
        identity.insert("db_009ext_extension", "201");
        identity.insert("db_011acc_debug", "on");
        identity.insert("db_003use_authrole", "ROLE_ADMIN");
        // Kept in the bag, but not written back.
        identity.insert("db_028pho_id", "12");
        identity.insert("db_003use_auth_method", "PAM");
        qv::proto::legacy::Identity wire;
        // The keys were inserted in another order than the fields are numbered, which does not
        // show in the result, since protoc prints by field number. The two keys inserted last have
        // no line in any expected text.
        identity.fillProtoMsg(&wire);
        QCOMPARE(protocDecode(wire, "qv.proto.legacy.Identity"), decoded);
    }

    void roleAndRuleWriters()
    {
        Role withTypes;
        withTypes.setName("agents");
        withTypes.setId("12");
        Roletype supervisor;
        supervisor.setName("xmpp.supervisor");
        // roletypeListRef() gives access to the list inside the role, so the append changes the
        // role itself. It must come before the role is copied into the list below.
        withTypes.roletypeListRef().items.append(supervisor);
        Role bare;
        bare.setName("empty");
        RoleList roles;
        roles.items = { withTypes, bare };
        qv::proto::legacy::RoleList roleWire;
        roles.fillProtoList(&roleWire);
        // The id is set as the text "12" but written as a number, and the role without an id gets
        // no id line. Its roletypeList appears all the same, as an empty message.
        QCOMPARE(protocDecode(roleWire, "qv.proto.legacy.RoleList"),
            "roles {\n  id: 12\n  name: \"agents\"\n  roletypeList {\n    roletypes {\n      name: "
            "\"xmpp.supervisor\"\n"
            "    }\n  }\n}\nroles {\n  name: \"empty\"\n  roletypeList {\n  }\n}\n");

        OutboundRule first;
        first.setName("Berlin");
        first.setValue("0");
        first.setPreferred(true);
        OutboundRule second;
        second.setName("Hamburg");
        second.setShowInClient(true);
        OutboundRuleList rules;
        rules.items = { first, second };
        qv::proto::legacy::OutboundRuleList ruleWire;
        rules.fillProtoList(&ruleWire);
        QCOMPARE(protocDecode(ruleWire, "qv.proto.legacy.OutboundRuleList"),
            "outboundRules {\n  name: \"Berlin\"\n  value: \"0\"\n  preferred: true\n}\n"
            "outboundRules {\n  name: \"Hamburg\"\n  showInClient: true\n}\n");
        // A second write appends after what the message holds.
        rules.fillProtoList(&ruleWire);
        // Two rules were there and two were added, which makes four. A caller that wants to
        // replace the list has to clear the message first.
        QCOMPARE(ruleWire.outboundrules_size(), 4);

        SystemConfiguration system;
        system.setExternalFqdn("pbx.example.net");
        system.setGroupExternalNumber("+49301234");
        qv::proto::legacy::SystemConfiguration systemWire;
        system.fillProtoMsg(&systemWire);
        QCOMPARE(protocDecode(systemWire, "qv.proto.legacy.SystemConfiguration"),
            "externalFqdn: \"pbx.example.net\"\ngroupExternalNumber: \"+49301234\"\n");
    }
};

// Runs the slots under a QCoreApplication, with no display needed. The .moc include below is
// required because a class with Q_OBJECT is defined in this .cpp, and its generated code needs to
// see that definition.
QTEST_GUILESS_MAIN(TestBaseCommands)
#include "tst_basecommands.moc"
