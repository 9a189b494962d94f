/*
 * Checks the requests that redirect calls and attach DATEV data, by comparing their decoded wire
 * text. A further test writes a redirection into an envelope that already holds a different
 * request.
 */
#include "CommandTesting.h"
#include "cmd/datev/SetDatevData.h"
#include "cmd/redirect/ModifyOwn.h"

#include <QTest>

using qv::cmd::datev::SetDatevData;
using qv::cmd::redirect::ModifyOwn;
using qv::proto::message::ClientMessage;

// The redirection of the user's own calls and the DATEV call data.
class TestRedirectCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestWireForm_data()
    {
        addWireFormColumns();
        QTest::newRow("redirect") << command<ModifyOwn>([](ModifyOwn& m) { m.setTarget("+49170"); })
                                  << "modifyOwn {\n  target: \"+49170\"\n}\n";
        // Clearing has no flag of its own: the command without a target leaves an empty modifyOwn
        // member. The writer must create that member even with nothing to put in it, or the
        // message would carry no request.
        QTest::newRow("clear the redirection: an empty member")
            << command<ModifyOwn>([](ModifyOwn&) {}) << "modifyOwn {\n}\n";
        QTest::newRow("datev data") << command<SetDatevData>([](SetDatevData& d) {
            d.setChannel("c1");
            d.setCallData("client=4711");
        }) << "setDatevData {\n  channel: \"c1\"\n  callData: \"client=4711\"\n}\n";
        QTest::newRow("datev without call data")
            << command<SetDatevData>([](SetDatevData& d) { d.setChannel("c1"); })
            << "setDatevData {\n  channel: \"c1\"\n}\n";
    }
    void requestWireForm() { compareWireForm(); }

    void redirectReplacesAnotherMember()
    {
        ClientMessage message;
        // The dial member is set directly on the message, as a request already in place. After the
        // redirection is written, target "205" must be gone together with its member, leaving
        // "210" alone.
        message.mutable_dial()->set_target("205");
        ModifyOwn redirect;
        redirect.setTarget("210");
        redirect.fillProto(message);
        QCOMPARE(decodeClientMessage(message), QStringLiteral("modifyOwn {\n  target: \"210\"\n}\n"));
    }
};

QTEST_GUILESS_MAIN(TestRedirectCommands)
#include "tst_redirectcommands.moc"
