/*
 * Checks the voicemail requests, the entry sent by the server and the mailbox written into user
 * information. Find and Move go through the table of wire forms with and without a mailbox. The
 * other two tests show that commands have more fields than travel: some stay empty after reading,
 * others are left out on writing.
 */
#include "CommandTesting.h"
#include "cmd/voicemailbox/Find.h"
#include "cmd/voicemailbox/Move.h"
#include "cmd/voicemailbox/VoicemailEntry.h"
#include "cmd/voicemailbox/Voicemailbox.h"

#include <QTest>

using namespace qv::cmd::voicemailbox;

class TestVoicemailboxCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestWireForm_data()
    {
        addWireFormColumns();
        // The mailbox is optional, and leaving it unset must omit the field instead of sending an
        // empty one. The wire member is called findVoicemailbox, while the one for Move is simply
        // named move.
        QTest::newRow("find without a mailbox: field 1 only")
            << command<Find>([](Find& f) { f.setId("msg-3"); }) << "findVoicemailbox {\n  id: \"msg-3\"\n}\n";
        QTest::newRow("find in a mailbox") << command<Find>([](Find& f) {
            f.setId("msg-3");
            f.setMailbox("201@default");
        }) << "findVoicemailbox {\n  id: \"msg-3\"\n  mailbox: \"201@default\"\n}\n";
        QTest::newRow("move without a mailbox: fields 1 and 2") << command<Move>([](Move& m) {
            m.setId("msg-3");
            m.setTargetfolder("Old");
        }) << "move {\n  id: \"msg-3\"\n  targetfolder: \"Old\"\n}\n";
        // With a mailbox given, the first two fields stay as they are in the row above and the
        // mailbox is appended as a third line.
        QTest::newRow("move in a mailbox") << command<Move>([](Move& m) {
            m.setId("msg-3");
            m.setTargetfolder("Old");
            m.setMailbox("201@default");
        }) << "move {\n  id: \"msg-3\"\n  targetfolder: \"Old\"\n  mailbox: \"201@default\"\n}\n";
    }
    void requestWireForm() { compareWireForm(); }

    // Only id, duration and folder travel; the fifteen other fields stay empty.
    void voicemailEntry()
    {
        // serverMessage returns a callable and not the message itself, which is why it is invoked
        // as message() below. The duration is a text on the wire and stays one, so "17" appears in
        // quotes.
        const auto message = serverMessage(41, [](auto& m) {
            m.mutable_voicemailentry()->set_id("msg-3");
            m.mutable_voicemailentry()->set_duration("17");
            m.mutable_voicemailentry()->set_folder("INBOX");
        });
        QCOMPARE(converted(message()),
            QStringLiteral(
                "voicemailbox::VoicemailEntry iqId: 41 {eventId: \"\", eventType: \"\", folder: \"INBOX\", "
                "id: \"msg-3\", file: \"\", calleridnum: \"\", calleridname: \"\", duration: \"17\", "
                "flag: \"\", category: \"\", origtime: \"\", origdate: \"\", callerid: \"\", callerchan: "
                "\"\", "
                "priority: \"\", rdnis: \"\", exten: \"\", origmailbox: \"\"}"));
    }

    // The box inside the user information writes mailbox, name and time stamp, never format or email.
    void voicemailboxWriter()
    {
        Voicemailbox box;
        box.setMailbox("201@default");
        box.setName("Alice");
        box.setTmstmp("1700000000");
        // Format and email get real values so that their absence from the decoded text shows they
        // were skipped, not merely empty.
        box.setFormat("wav");
        box.setEmail("alice@example.net");
        qv::proto::legacy::Voicemailbox wire;
        // The target is the bare Voicemailbox message, without an envelope, so the decoded text
        // starts directly with its fields.
        box.fillProtoMsg(&wire);
        QCOMPARE(protocDecode(wire, "qv.proto.legacy.Voicemailbox"),
            QStringLiteral("mailbox: \"201@default\"\nname: \"Alice\"\ntmstmp: \"1700000000\"\n"));
    }
};

QTEST_GUILESS_MAIN(TestVoicemailboxCommands)
#include "tst_voicemailboxcommands.moc"
