/*
 * Tests the wire format of the two envelope messages, and the parsing, naming and arena storage
 * built around them. Frames built through the generated setters are compared byte for byte with
 * hex literals, and hand-written or re-serialized frames go through parseEnvelope and are checked
 * for content or for a clean rejection. A second group walks the protobuf descriptors, so the
 * oneof members are checked from the schema itself and not from a list kept here. The helpers at
 * the top give the test slots one way to serialize, to pick a descriptor by direction and to
 * select a member by number. The slots share no state, as each builds its own messages.
 */
#include "proto/Envelope.h"
#include "proto/EnvelopeArena.h"

#include <QTest>

#include <functional>

using qv::proto::message::ClientMessage;
using qv::proto::message::ServerMessage;

namespace {

// The size is passed explicitly because frames contain zero bytes, such as the length 00 of an
// empty member; a plain C string conversion would stop there. QByteArray copies the data, so the
// local string may go out of scope.
QByteArray bytesOf(const google::protobuf::MessageLite& msg)
{
    const std::string bytes = msg.SerializeAsString();
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// Any direction other than "client" gives the server descriptor, and the if/else pairs in the
// tests split the same way, so a new row must spell the direction exactly.
const google::protobuf::Descriptor* envelopeDescriptor(const QString& direction)
{
    return direction == u"client" ? ClientMessage::descriptor() : ServerMessage::descriptor();
}

// Sets the oneof member of the given number, empty, through reflection.
template<typename Envelope>
void selectMember(Envelope& envelope, int number)
{
    // The number must belong to a singular message field of this envelope. FindFieldByNumber
    // returns null for an unknown number, and MutableMessage cannot work on null or on a scalar
    // such as id.
    const auto* field = Envelope::descriptor()->FindFieldByNumber(number);
    // Asking for the mutable member is enough to select it in the oneof, even if nothing is
    // written to it; the returned pointer is therefore dropped.
    Envelope::GetReflection()->MutableMessage(&envelope, field);
}

} // namespace

// Qt Test runs each private slot as a test. A slot with the same name plus _data runs first and
// fills the table, then the test runs once per row. The pairs are matched by name, so both halves
// must be renamed together, and QFETCH names and types must match the columns.
class TestEnvelope : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Expected bytes are written by hand from the wire rules: tag = number << 3 | wire type,
    // varints little-endian in groups of seven bits, length-delimited members (wire type 2)
    // prefixed by their length, defaults not written.
    void encodesClientMessage_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QByteArray>("expected");

        ClientMessage session;
        session.set_id(3);
        // Each mutable_ call creates the nested message on the way down, so the chain sets four
        // levels at once. The lengths shrink inwards: 06 covers 0a 04 1a 02 08 01, 04 covers 1a 02
        // 08 01, and 02 covers 08 01.
        session.mutable_createsessionrequest()
            ->mutable_runtime_app_info()
            ->mutable_linux_runtime_app_info()
            ->set_rdp_mode_enabled(true);
        // 08 03: id 3; d2 0a: member 170; 0a: runtime_app_info; 1a: linux member; 08 01: true
        QTest::newRow("session request") << bytesOf(session) << QByteArray::fromHex("0803d20a060a041a020801");

        ClientMessage sessionRdpOff;
        sessionRdpOff.set_id(3);
        sessionRdpOff.mutable_createsessionrequest()
            ->mutable_runtime_app_info()
            ->mutable_mac_runtime_app_info();
        // a oneof member at its defaults is still written, with length 0
        QTest::newRow("session request, platform member empty")
            << bytesOf(sessionRdpOff) << QByteArray::fromHex("0803d20a040a021200");

        ClientMessage sessionBare;
        sessionBare.set_id(3);
        // The call alone selects the member, which is why d2 0a 00 appears although no field was
        // set.
        sessionBare.mutable_createsessionrequest();
        QTest::newRow("session request without runtime info")
            << bytesOf(sessionBare) << QByteArray::fromHex("0803d20a00");

        // With no id set, the value stays 0, the default, and no 08 tag is written. The frame
        // starts directly with c2 0c, the tag of member 200: 200 << 3 | 2 = 1602, split into 0x42
        // with the continuation bit, then 0x0c.
        ClientMessage event;
        event.mutable_setruntimeappinfoevent()
            ->mutable_info()
            ->mutable_linux_runtime_app_info()
            ->set_rdp_mode_enabled(true);
        QTest::newRow("event without id") << bytesOf(event) << QByteArray::fromHex("c20c060a041a020801");

        ClientMessage pin;
        pin.set_id(5);
        pin.mutable_getpinrequest();
        QTest::newRow("member without fields") << bytesOf(pin) << QByteArray::fromHex("0805aa0a00");

        ClientMessage refusal;
        refusal.set_id(9);
        // Failure has a different number in each direction: 8 here, giving the one-byte tag 42,
        // and 11 in the server envelope, giving 5a.
        refusal.mutable_failure();
        QTest::newRow("empty failure") << bytesOf(refusal) << QByteArray::fromHex("08094200");

        ClientMessage ping;
        // 300 needs two varint bytes: the low seven bits are 44, written as ac with the
        // continuation bit, and 300 >> 7 = 2 follows as 02.
        ping.set_id(300);
        ping.mutable_ping();
        QTest::newRow("two-byte id") << bytesOf(ping) << QByteArray::fromHex("08ac02a20b00");

        ClientMessage logout;
        logout.set_id(7);
        logout.mutable_logoutuser();
        QTest::newRow("legacy request without fields")
            << bytesOf(logout) << QByteArray::fromHex("0807fa0600");

        ClientMessage dial;
        dial.set_id(11);
        dial.mutable_dial();
        QTest::newRow("legacy dial, all strings empty") << bytesOf(dial) << QByteArray::fromHex("080bc20900");

        ClientMessage transfer;
        transfer.set_id(13);
        // Only channel (tag 0a, length 1, "c" = 63) reaches the wire, so the member is three bytes
        // long.
        transfer.mutable_transfer()->set_channel("c");
        QTest::newRow("legacy transfer, defaults absent")
            << bytesOf(transfer) << QByteArray::fromHex("080dda09030a0163");
    }

    void encodesClientMessage()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(QByteArray, expected);
        // Comparing the spaced hex text makes a failure show the differing bytes in readable form.
        QCOMPARE(encoded.toHex(' '), expected.toHex(' '));

        ClientMessage decoded;
        // The hand-written bytes are parsed, not the encoder's output, so decoding is checked
        // independently; serializing again must then give the same frame.
        QVERIFY(qv::proto::parseEnvelope(expected, decoded));
        QCOMPARE(bytesOf(decoded).toHex(' '), expected.toHex(' '));
    }

    void encodesServerMessage_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QByteArray>("expected");

        ServerMessage emptyFailure;
        emptyFailure.set_id(3);
        emptyFailure.mutable_failure();
        QTest::newRow("empty failure") << bytesOf(emptyFailure) << QByteArray::fromHex("08035a00");

        ServerMessage failure;
        failure.set_id(3);
        failure.mutable_failure()->set_message("x");
        // The second mutable_failure() returns the member already selected, so the text set before
        // it is kept. The reason goes out as 30 09.
        failure.mutable_failure()->set_reason(qv::proto::base::Failure::FAILURE_FORBIDDEN);
        // message is field 5 (tag 2a), reason field 6 (tag 30)
        QTest::newRow("failure with text and reason")
            << bytesOf(failure) << QByteArray::fromHex("08035a052a01783009");

        // Number 170 gives the same tag d2 0a as the client's session request, so a frame can only
        // be read correctly when its direction is known.
        ServerMessage sip;
        sip.mutable_sipmessage()->set_sip("A");
        QTest::newRow("case 170 downwards is sipMessage")
            << bytesOf(sip) << QByteArray::fromHex("d20a030a0141");
    }

    void encodesServerMessage()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(QByteArray, expected);
        QCOMPARE(encoded.toHex(' '), expected.toHex(' '));
    }

    void membersOfEachEnvelope_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<int>("members");
        // The counts are pinned, so adding or removing a member in the schema must be matched
        // here.
        QTest::newRow("client") << QStringLiteral("client") << 111;
        QTest::newRow("server") << QStringLiteral("server") << 107;
    }

    void membersOfEachEnvelope()
    {
        QFETCH(QString, direction);
        QFETCH(int, members);
        const auto* descriptor = envelopeDescriptor(direction);
        // The other tests take oneof_decl(0) as the member oneof, which holds only while there is
        // exactly one. A proto3 optional field directly in the envelope would add a synthetic
        // oneof and fail here.
        QCOMPARE(descriptor->oneof_decl_count(), 1);
        QCOMPARE(descriptor->oneof_decl(0)->name(), std::string("msg"));
        QCOMPARE(descriptor->oneof_decl(0)->field_count(), members);
        QCOMPARE(descriptor->FindFieldByNumber(1)->name(), std::string("id"));
        QCOMPARE(descriptor->FindFieldByNumber(1)->type(), google::protobuf::FieldDescriptor::TYPE_UINT64);
    }

    // Every member of both envelopes: setting it gives its case, its name, and survives a round trip.
    void namesEveryCase_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        for (const QString& direction : { QStringLiteral("client"), QStringLiteral("server") }) {
            const auto* oneof = envelopeDescriptor(direction)->oneof_decl(0);
            for (int i = 0; i < oneof->field_count(); ++i) {
                const auto* field = oneof->field(i);
                const QString name = QString::fromStdString(field->name());
                // Direction and number together keep the row tags unique, since numbers and some
                // names occur in both envelopes. With the pinned counts this yields 111 + 107 =
                // 218 rows.
                QTest::addRow("%s %d %s", qPrintable(direction), field->number(), qPrintable(name))
                    << direction << field->number() << name;
            }
        }
    }

    void namesEveryCase()
    {
        QFETCH(QString, direction);
        QFETCH(int, number);
        QFETCH(QString, name);
        if (direction == u"client") {
            ClientMessage msg;
            selectMember(msg, number);
            // The generated case enum uses the field numbers as its values, so the case can be
            // compared with the descriptor's number directly.
            QCOMPARE(int(msg.msg_case()), number);
            QCOMPARE(qv::proto::messageName(msg), name);
            ClientMessage decoded;
            // The member is empty, so the frame is just its tag and length 0; the parser must
            // still restore the selection from that.
            QVERIFY(qv::proto::parseEnvelope(bytesOf(msg), decoded));
            QCOMPARE(qv::proto::messageName(decoded), name);
        } else {
            ServerMessage msg;
            selectMember(msg, number);
            QCOMPARE(int(msg.msg_case()), number);
            QCOMPARE(qv::proto::messageName(msg), name);
            ServerMessage decoded;
            QVERIFY(qv::proto::parseEnvelope(bytesOf(msg), decoded));
            QCOMPARE(qv::proto::messageName(decoded), name);
        }
    }

    // Names as the log shows them; the same number names different members per direction.
    void namesKnownMembers_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("client 170") << QStringLiteral("client") << 170
                                    << QStringLiteral("createSessionRequest");
        QTest::newRow("server 170") << QStringLiteral("server") << 170 << QStringLiteral("sipMessage");
        QTest::newRow("client 61") << QStringLiteral("client") << 61 << QStringLiteral("httpResponse");
        QTest::newRow("server 61") << QStringLiteral("server") << 61 << QStringLiteral("httpRequest");
        // Names are expected exactly as the schema spells them, with snake case, camel case and
        // mixtures left as they are.
        QTest::newRow("snake case") << QStringLiteral("client") << 71
                                    << QStringLiteral("change_password_request");
        QTest::newRow("client 30") << QStringLiteral("client") << 30 << QStringLiteral("getEventsRequest");
        QTest::newRow("server 150") << QStringLiteral("server") << 150 << QStringLiteral("apiError");
        QTest::newRow("server 11") << QStringLiteral("server") << 11 << QStringLiteral("failure");
        QTest::newRow("client 8") << QStringLiteral("client") << 8 << QStringLiteral("failure");
        QTest::newRow("client 100") << QStringLiteral("client") << 100
                                    << QStringLiteral("log_messages_event");
        QTest::newRow("server 41") << QStringLiteral("server") << 41
                                   << QStringLiteral("contact_contactsChangedEvent");
    }

    void namesKnownMembers()
    {
        QFETCH(QString, direction);
        QFETCH(int, number);
        QFETCH(QString, name);
        if (direction == u"client") {
            ClientMessage msg;
            selectMember(msg, number);
            QCOMPARE(qv::proto::messageName(msg), name);
        } else {
            ServerMessage msg;
            selectMember(msg, number);
            QCOMPARE(qv::proto::messageName(msg), name);
        }
    }

    void namesMessageWithoutMember()
    {
        // The number in brackets is the case value, 0 when no member is set. The text is compared
        // letter for letter, and setting an id does not change it.
        QCOMPARE(qv::proto::messageName(ClientMessage()), QStringLiteral("UNKOWN MESSAGE (0)"));
        ServerMessage withIdOnly;
        withIdOnly.set_id(5);
        QCOMPARE(qv::proto::messageName(withIdOnly), QStringLiteral("UNKOWN MESSAGE (0)"));
    }

    // A frame decodes into the envelope's arena as into a message of its own, one far larger than
    // the arena's first block too, and a copy (what a queued signal hands on) outlives the arena.
    void decodesIntoItsArena_data()
    {
        QTest::addColumn<int>("labels");
        QTest::addColumn<int>("detailBytes");
        // The columns are the number of labels and the length of the details text in bytes.
        QTest::newRow("small") << 1 << 20;
        QTest::newRow("beyond the first block") << 300 << 20000;
    }

    void decodesIntoItsArena()
    {
        QFETCH(int, labels);
        QFETCH(int, detailBytes);
        ServerMessage sent;
        sent.set_id(7);
        auto* event = sent.mutable_channelevent();
        event->set_eventdetails(std::string(std::size_t(detailBytes), 'd'));
        event->set_sourcename("Ann");
        for (int i = 0; i < labels; ++i)
            event->add_labels()->set_name("labels/label-" + std::to_string(i));
        const QByteArray frame = bytesOf(sent);

        // Declared outside the inner block so that it is not owned by the arena and is still alive
        // after the envelope is destroyed.
        ServerMessage copy;
        {
            qv::proto::EnvelopeArena envelope;
            QVERIFY(qv::proto::parseEnvelope(frame, envelope.message()));
            QCOMPARE(bytesOf(envelope.message()), frame);
            // Assignment between messages copies deeply, so labels and strings get storage of
            // their own. The checks after the block would read freed memory if anything still
            // pointed into the arena.
            copy = envelope.message();
        }
        QCOMPARE(copy.channelevent().labels_size(), labels);
        QCOMPARE(bytesOf(copy), frame);
    }

    // A member this schema does not know (250) decodes as no member and is kept as an unknown field.
    void keepsUnknownMember()
    {
        // d2 0f is the tag of 250: 250 << 3 | 2 = 2002 = 15 * 128 + 82. The length 00 follows.
        const QByteArray frame = QByteArray::fromHex("0803d20f00");
        ServerMessage msg;
        QVERIFY(qv::proto::parseEnvelope(frame, msg));
        QCOMPARE(msg.id(), quint64(3));
        QCOMPARE(int(msg.msg_case()), 0);
        QCOMPARE(qv::proto::messageName(msg), QStringLiteral("UNKOWN MESSAGE (0)"));
        // The unknown field is written back on serializing, so the frame survives unchanged
        // although no case is set.
        QCOMPARE(bytesOf(msg).toHex(' '), frame.toHex(' '));
    }

    // A frame that does not parse is reported, and leaves nothing behind: protobuf keeps the
    // fields it decoded before the error, which must never reach a listener.
    void rejectsBrokenFrame_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QByteArray>("frame");
        // Length 05 is announced but only four bytes follow; the reason's tag 30 has lost its
        // value. By then id 3 and the text "x" have already been read.
        QTest::newRow("member cut short")
            << QStringLiteral("server") << QByteArray::fromHex("08035a052a017830");
        // ff has its continuation bit set, so another byte must follow.
        QTest::newRow("id varint cut short") << QStringLiteral("server") << QByteArray::fromHex("08ff");
        QTest::newRow("garbage") << QStringLiteral("server") << QByteArray::fromHex("ffffffffffffffffffffff");
        QTest::newRow("field number 0") << QStringLiteral("server") << QByteArray::fromHex("080300");
        // 7f announces 127 bytes where two remain.
        QTest::newRow("length beyond frame")
            << QStringLiteral("server") << QByteArray::fromHex("0803d20a7f0a01");
        QTest::newRow("invalid UTF-8 in failure text")
            << QStringLiteral("server") << QByteArray::fromHex("08075a032a01ff");
        // Member 92 with a string in field 2: c3 opens a two-byte UTF-8 sequence, but 28 is not a
        // continuation byte. The lengths are all correct, so only the string check can reject this
        // frame.
        QTest::newRow("invalid UTF-8 in legacy channel event") << QStringLiteral("server")
                                                               << QByteArray::fromHex("0805e20504"
                                                                                      "1202c328");
        QTest::newRow("invalid UTF-8 in password request")
            << QStringLiteral("client") << QByteArray::fromHex("0803ba04030a01ff");
        // The last length, 02, has no bytes after it; this is the session request frame without
        // its final 08 01.
        QTest::newRow("client frame cut short")
            << QStringLiteral("client") << QByteArray::fromHex("0803d20a060a041a02");
    }

    void rejectsBrokenFrame()
    {
        QFETCH(QString, direction);
        QFETCH(QByteArray, frame);
        if (direction == u"client") {
            ClientMessage msg;
            // The message is filled beforehand so the test also shows that old content is gone
            // after a failed parse, not just the fields read from the broken frame.
            msg.set_id(99);
            msg.mutable_ping();
            QVERIFY(!qv::proto::parseEnvelope(frame, msg));
            // A serialized size of 0 covers known and unknown fields alike, so nothing at all may
            // remain.
            QCOMPARE(msg.ByteSizeLong(), size_t(0));
            QCOMPARE(msg.id(), quint64(0));
        } else {
            ServerMessage msg;
            msg.set_id(99);
            msg.mutable_sipmessage()->set_sip("left over");
            QVERIFY(!qv::proto::parseEnvelope(frame, msg));
            QCOMPARE(msg.ByteSizeLong(), size_t(0));
            QCOMPARE(msg.id(), quint64(0));
            QCOMPARE(int(msg.msg_case()), 0);
        }
    }

    void acceptsEmptyFrame()
    {
        // An empty frame is a valid envelope without id and member.
        ServerMessage msg;
        // A default view has a null pointer and size 0. Success here does not mean that a member
        // is present, so callers still have to look at the case.
        QVERIFY(qv::proto::parseEnvelope(QByteArrayView(), msg));
        QCOMPARE(qv::proto::messageName(msg), QStringLiteral("UNKOWN MESSAGE (0)"));
    }

    // Values outside what the client expects still parse and keep their value.
    void legacyValuesKeepTheirRange()
    {
        ServerMessage msg;
        // userInfo (122) { identity (4) { authMethod (5) = 7 } }
        QVERIFY(qv::proto::parseEnvelope(QByteArray::fromHex("d20704"
                                                             "22022807"),
            msg));
        // Compared as an integer, so the raw wire value counts and no enumerator has to exist for
        // it.
        QCOMPARE(int(msg.userinfo().identity().authmethod()), 7);

        // channelEvent (92) { phonecallId (5) = 2^40 }
        QVERIFY(qv::proto::parseEnvelope(QByteArray::fromHex("e20507"
                                                             "28808080808020"),
            msg));
        // Five groups of seven zero bits precede 20, so the value is 0x20 << 35 = 2^40. A 32-bit
        // field would cut it to 0.
        QCOMPARE(msg.channelevent().phonecallid(), quint64(1) << 40);
        // busySince tracks presence, so a value missing from the frame can be told apart from a
        // zero that was sent.
        QVERIFY(!msg.channelevent().has_busysince());
    }
};

// Runs the class on a QCoreApplication, so no display is needed. The moc include after it is
// required because a Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestEnvelope)
#include "tst_envelope.moc"
