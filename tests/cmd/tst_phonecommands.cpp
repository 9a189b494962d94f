/*
 * Compares phone commands with the exact text of their protobuf messages, in both directions. The
 * slots ending in _data fill Qt Test tables that pair a builder with its expected text, and the
 * slot without that ending runs once for each row. Requests are built as commands and compared
 * after writing, while server members are built as messages and compared by the description of the
 * command they turn into. The remaining slots work on single commands and check masked values, a
 * device written without its credentials, and repeated writes into one envelope.
 */
#include "CommandTesting.h"
#include "cmd/location/DeviceEntry.h"
#include "cmd/phone/Conference.h"
#include "cmd/phone/Dtmf.h"
#include "cmd/phone/Hold.h"
#include "cmd/phone/Offhook.h"
#include "cmd/phone/Phonedevice.h"
#include "cmd/phone/Register.h"
#include "cmd/phone/Transfer.h"

#include <QTest>

using namespace qv::cmd::phone;
using qv::proto::message::ClientMessage;
using qv::proto::message::ServerMessage;

// Qt Test calls the private slots as test functions in the order of their declaration. A slot
// ending in _data is not a test itself but runs before the slot it is named after, so the two
// names must change together.
class TestPhoneCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Call control sent to one of the user's devices: only the fields that carry a value.
    void requestWireForm_data()
    {
        // The columns must exist before the first newRow. Judging by the fetches in
        // phonedeviceWriter they are "make", a CommandMaker, and "decoded", a QString, and a row
        // has to stream its values in that order and with those types.
        addWireFormColumns();

        QTest::newRow("conference") << command<Conference>([](Conference& c) { c.setDevice("17"); })
                                    << "conference {\n  device: \"17\"\n}\n";
        QTest::newRow("dtmf") << command<Dtmf>([](Dtmf& c) {
            c.setDevice("17");
            c.setChannel("c1");
            c.setDigits("12#");
        }) << "dtmf {\n  device: \"17\"\n  channel: \"c1\"\n  digits: \"12#\"\n}\n";
        QTest::newRow("hold, channel only")
            << command<Hold>([](Hold& c) { c.setChannel("c1"); }) << "hold {\n  channel: \"c1\"\n}\n";
        QTest::newRow("offhook, all fields") << command<Offhook>([](Offhook& c) {
            c.setDevice("Desk");
            c.setUserName("alice");
            c.setChannel("c2");
        }) << "offhook {\n  device: \"Desk\"\n  userName: \"alice\"\n  channel: \"c2\"\n}\n";
        // The member's name on the wire differs from the class name, so a rename of the class must
        // leave the phoneTransfer member as it is.
        QTest::newRow("transfer goes as phoneTransfer") << command<Transfer>([](Transfer& c) {
            c.setDevice("17");
            c.setTarget("c3");
        }) << "phoneTransfer {\n  device: \"17\"\n  target: \"c3\"\n}\n";
        // No field is set, yet the member must still be created, because its presence alone tells
        // which command was sent. Without it the envelope would decode to an empty text.
        QTest::newRow("empty conference: the member alone")
            << command<Conference>([](Conference&) {}) << "conference {\n}\n";
    }
    void requestWireForm() { compareWireForm(); }

    // What the server sends to make this client's softphone act, and its registration report.
    void serverMembers_data()
    {
        addConversionColumns();

        // The first argument is the message id, which comes back as "iqId: 4". Unlike the wire
        // form, the description also prints fields that were not set, as the rows below show with
        // empty strings.
        QTest::newRow("conference") << serverMessage(4, [](auto& m) {
            m.mutable_conference()->set_device("17");
            m.mutable_conference()->set_username("alice");
        }) << "phone::Conference iqId: 4 {device: \"17\", userName: \"alice\"}";
        // The wire carries "12#", while the description holds the fixed marker <<DIGITS>> in its
        // place, without quotes. Device and channel stay readable.
        QTest::newRow("dtmf: the digits stay out of the log") << serverMessage(42, [](auto& m) {
            m.mutable_dtmf()->set_device("17");
            m.mutable_dtmf()->set_channel("c1");
            m.mutable_dtmf()->set_digits("12#");
        }) << "phone::Dtmf iqId: 42 {device: \"17\", userName: \"\", channel: \"c1\", digits: <<DIGITS>>}";
        QTest::newRow("hold") << serverMessage(5, [](auto& m) { m.mutable_hold()->set_channel("c1"); })
                              << "phone::Hold iqId: 5 {device: \"\", userName: \"\", channel: \"c1\"}";
        QTest::newRow("offhook") << serverMessage(6, [](auto& m) {
            m.mutable_offhook()->set_device("Desk");
            m.mutable_offhook()->set_channel("c2");
        }) << "phone::Offhook iqId: 6 {device: \"Desk\", userName: \"\", channel: \"c2\"}";
        QTest::newRow("phone transfer") << serverMessage(8, [](auto& m) {
            m.mutable_phonetransfer()->set_device("17");
            m.mutable_phonetransfer()->set_username("alice");
            m.mutable_phonetransfer()->set_target("c3");
        }) << "phone::Transfer iqId: 8 {device: \"17\", userName: \"alice\", target: \"c3\"}";
        // The trailing underscore comes from protobuf's C++ generator, which adds it because
        // "register" is a C++ keyword. The member itself is named without it.
        QTest::newRow("register") << serverMessage(7, [](auto& m) {
            m.mutable_register_()->set_user("u1");
            m.mutable_register_()->set_useragent("a1");
            m.mutable_register_()->set_peername("p1");
        }) << "phone::Register iqId: 7 {user: \"u1\", userAgent: \"a1\", peerName: \"p1\"}";
        QTest::newRow("register without a user agent")
            << serverMessage(9, [](auto& m) { m.mutable_register_()->set_user("u1"); })
            << "phone::Register iqId: 9 {user: \"u1\", userAgent: \"\", peerName: \"\"}";
    }
    void serverMembers() { compareConversion(); }

    // A request of the server answered by the client: the digits arrive intact, only the log
    // line masks them.
    void dtmfDigitsArrive()
    {
        ServerMessage message;
        message.mutable_dtmf()->set_digits("*31#0815");
        const auto dtmf = convertedAs<Dtmf>(message);
        // QVERIFY leaves the slot when it fails, so the dereferences below are not reached with a
        // null pointer.
        QVERIFY(dtmf);
        QCOMPARE(dtmf->digits(), QStringLiteral("*31#0815"));
        // Searching for the tail "0815" instead of the whole "*31#0815" also catches a description
        // that masks just the front of the digits.
        QVERIFY(!dtmf->description().contains(QLatin1String("0815")));
    }

    // A device goes back to the server (inside a location change or the stored copy of the
    // locations) without its SIP credentials.
    void phonedeviceWriter_data()
    {
        addWireFormColumns();
        // Eleven setters run, but the expected text goes from the capabilities straight to srtp:
        // peeruser and peerpass have values here and still must not be written.
        QTest::newRow("every field but the credentials")
            << command<Phonedevice>([](Phonedevice& d) {
                   d.setId(17);
                   d.setName("Desk");
                   d.setCaption("Desk phone");
                   d.setType("Integrated Softphone");
                   d.setCapabilities({ "hold", "transfer" });
                   d.setPeeruser("sip-201");
                   d.setPeerpass("s3cret");
                   d.setSrtp(true);
                   d.setPaired(true);
                   d.setGsmOnly(true);
                   d.setGsmNumber("+49170");
               })
            << "id: 17\nname: \"Desk\"\ncaption: \"Desk phone\"\ntype: \"Integrated Softphone\"\n"
               "capabilities: \"hold\"\ncapabilities: \"transfer\"\nsrtp: true\npaired: true\ngsmOnly: true\n"
               "gsmNumber: \"+49170\"\n";
        // Capabilities are a repeated field, so order and duplicates are kept: A, B, A gives three
        // lines. The id of 0, the empty texts and the false flags leave no trace in the output.
        QTest::newRow("false flags are absent") << command<Phonedevice>([](Phonedevice& d) {
            d.setName("Mobile");
            d.setCapabilities({ "A", "B", "A" });
        }) << "name: \"Mobile\"\ncapabilities: \"A\"\ncapabilities: \"B\"\ncapabilities: \"A\"\n";
    }
    void phonedeviceWriter()
    {
        // The device is written into a message of its own and not into a ClientMessage, so this
        // slot fetches the row and compares it itself instead of calling compareWireForm.
        QFETCH(CommandMaker, make);
        QFETCH(QString, decoded);
        qv::proto::legacy::Phonedevice wire;
        // staticCast does not check the type at run time, so a row of this table must build a
        // Phonedevice and nothing else.
        make().staticCast<Phonedevice>()->fillProtoPhonedevice(&wire);
        QCOMPARE(protocDecode(wire, "qv.proto.legacy.Phonedevice"), decoded);
        // These two checks hold for each row regardless of its expected text, so the rule survives
        // a careless edit of the table.
        QVERIFY(wire.peeruser().empty());
        QVERIFY(wire.peerpass().empty());
    }

    // The description treats credentials differently from the writer: it keeps both fields in
    // their place and shows a marker instead of the value. Fields left at their defaults are
    // printed too, such as id 0 and the empty list of capabilities.
    void phonedeviceDescriptionMasksCredentials()
    {
        Phonedevice device;
        device.setName("Desk");
        device.setPeeruser("sip-201");
        device.setPeerpass("s3cret");
        const QString text = device.description();
        QCOMPARE(text,
            QStringLiteral(
                "phone::Phonedevice {id: 0, name: \"Desk\", caption: \"\", type: \"\", capabilities: [], "
                "peeruser: <<PEERUSER>>, peerpass: <<PEERPASS>>, srtp: false, paired: false, "
                "gsmOnly: false, gsmNumber: \"\"}"));
    }

    // A second write into the same envelope reuses the member; another class replaces it.
    void fillProtoReusesOrReplaces()
    {
        ClientMessage message;
        Hold hold;
        hold.setDevice("17");
        hold.setChannel("c1");
        hold.fillProto(message);
        Hold again;
        // Just the channel is set this time. If the second write merged into the first, the device
        // "17" would still show in the decoded text.
        again.setChannel("c2");
        again.fillProto(message);
        // Every field is written again: the device of the first write is gone.
        QCOMPARE(decodeClientMessage(message), QStringLiteral("hold {\n  channel: \"c2\"\n}\n"));
        Offhook offhook;
        offhook.setChannel("c3");
        // The envelope still holds the hold member at this point. The decoded text covers the
        // whole message, so a leftover hold block would make the comparison fail.
        offhook.fillProto(message);
        QCOMPARE(decodeClientMessage(message), QStringLiteral("offhook {\n  channel: \"c3\"\n}\n"));
    }
};

// The macro supplies main() with a QCoreApplication, so the test needs no display. The moc file
// has to be included after the class because Q_OBJECT stands in a source file and the generated
// code needs the full class definition.
QTEST_GUILESS_MAIN(TestPhoneCommands)
#include "tst_phonecommands.moc"
