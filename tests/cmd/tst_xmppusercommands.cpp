/*
 * Checks how the user information in a server message becomes a UserInfo command and how that
 * command is written back. Most tests build a legacy message, pass it through convert, which wraps
 * it in a ServerMessage, and inspect the parts of the resulting command. fullUserInfo provides the
 * filled message for both the reading test and the round trip, so a change to it affects both.
 * Separate tests tell absent parts from empty ones, cover the writer with defaults, and exercise
 * the attribute bag behind identity, fax device and proxy.
 */
#include "CommandTesting.h"
#include "cmd/xmppuser/UserInfo.h"

#include <QTest>

using namespace qv::cmd;
using qv::cmd::xmppuser::UserInfo;
using qv::proto::message::ServerMessage;

namespace {

// A session answer's user information with every part.
qv::proto::legacy::UserInfo fullUserInfo()
{
    qv::proto::legacy::UserInfo info;
    info.set_name("alice");
    info.set_appliance("pbx-7");
    info.set_features("chat,video");
    auto* role = info.mutable_rolelist()->add_roles();
    role->set_id(12);
    role->set_name("agents");
    // The first role has two types, while the one named "bare" has neither an id nor a type list.
    // That second role shows how gaps are read, as id "0" with no types, and that writing adds the
    // empty list.
    role->mutable_roletypelist()->add_roletypes()->set_name("xmpp.supervisor");
    role->mutable_roletypelist()->add_roletypes()->set_name("chat.allowed");
    info.mutable_rolelist()->add_roles()->set_name("bare");
    auto* identity = info.mutable_identity();
    identity->set_userid(42);
    identity->set_extension("201");
    // A negative id checks that the sign survives the change from number to text: the attribute
    // db_028pho_id must read "-3".
    identity->set_phonebookid(-3);
    identity->set_callwaiting(true);
    identity->set_authmethod(qv::proto::legacy::Identity::AUTH_METHOD_LOCAL);
    identity->set_authrole("ROLE_PHONEBOOKMANAGER");
    // Display name and user name have no counterpart among the attributes everyPart expects, so
    // they are lost in the conversion.
    identity->set_display_name("Alice A.");
    identity->set_username("alice-name");
    identity->set_debug("on");
    auto* location = info.mutable_locationlist()->add_locations();
    // The id decides the name the command reports, "locations/location-3". "Office" is kept as
    // well, since the round trip expects both the id and this name again.
    location->set_id(3);
    location->set_name("Office");
    location->set_isstatic(true);
    auto* device = location->add_deviceentries()->mutable_phonedevice();
    device->set_id(5);
    device->set_name("Desk");
    device->set_peeruser("sip-201");
    device->set_peerpass("s3cret");
    auto* skill = info.mutable_skilllist()->add_skills();
    skill->set_id(1);
    skill->set_displayname("English");
    skill->set_level("5");
    info.mutable_faxdevice()->set_extension("299");
    // Old servers still send the fax email, a field the schema keeps only for them.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    info.mutable_faxdevice()->set_email("fax@example.net");
    // Restores the warning state saved by the push, so that other uses of deprecated fields in
    // this file are still reported.
    QT_WARNING_POP
    info.mutable_voicemailbox()->set_mailbox("201@default");
    info.mutable_voicemailbox()->set_name("Alice");
    info.mutable_voicemailbox()->set_tmstmp("1700000000");
    // The format is sent but not taken over: the converted box describes it as an empty text.
    info.mutable_voicemailbox()->set_format("wav");
    auto* state = info.mutable_queuememberstates()->add_queuememberstates();
    state->set_agent("alice");
    state->set_queue("queues/queue-2");
    state->set_loggedin(true);
    auto* rule = info.mutable_outboundrulelist()->add_outboundrules();
    // The rule's id and trunk id do not reach the command; name, value and the preferred flag do.
    rule->set_id(8);
    rule->set_trunkid(9);
    rule->set_name("Berlin");
    rule->set_value("0");
    rule->set_preferred(true);
    info.mutable_csproxy()->set_voipmedia("media.example.net");
    info.mutable_csproxy()->set_voipsip("sip.example.net");
    // Of the three proxy addresses this one is not kept. The other two become the attributes
    // VOIP_MEDIA and VOIP_SIP.
    info.mutable_csproxy()->set_publicaddress("203.0.113.7");
    info.mutable_systemconfiguration()->set_externalfqdn("pbx.example.net");
    info.mutable_systemconfiguration()->set_groupexternalnumber("+49301234");
    return info;
}

// Wraps the user information in a ServerMessage and converts it to a typed command. The assignment
// copies the message, so the caller's object stays unchanged, and it marks the member as present
// even if info is empty. Callers that do not pass an id get iqId "0".
QSharedPointer<UserInfo> convert(const qv::proto::legacy::UserInfo& info, quint64 id = 0)
{
    ServerMessage message;
    message.set_id(id);
    *message.mutable_userinfo() = info;
    return convertedAs<UserInfo>(message);
}

} // namespace

class TestXmppuserCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPart()
    {
        const auto info = convert(fullUserInfo(), 17);
        // The conversion must yield a command before its parts can be read; on a null pointer the
        // slot ends here.
        QVERIFY(info);
        QCOMPARE(info->iqId(), QStringLiteral("17"));
        QCOMPARE(info->name(), QStringLiteral("alice"));
        QCOMPARE(info->appliance(), QStringLiteral("pbx-7"));
        QCOMPARE(info->features(), QStringLiteral("chat,video"));
        // Attribute values are text whatever their wire type: user id 42 becomes "42" and the call
        // waiting flag "true". The keys stand in ascending order, not in the order in which the
        // message was filled.
        QCOMPARE(info->identity().description(),
            QStringLiteral(
                "base::Identity {attributes: {db_003use_auth_method: \"LOCAL\", "
                "db_003use_authrole: \"ROLE_PHONEBOOKMANAGER\", db_003use_id: \"42\", "
                "db_009ext_extension: \"201\", db_011acc_callwaiting: \"true\", db_011acc_debug: \"on\", "
                "db_028pho_id: \"-3\"}}"));
        // Role ids turn from numbers into text as well, and the id that was never set reads "0"
        // instead of being empty.
        QCOMPARE(info->roleList().description(),
            QStringLiteral("base::RoleList {items: [{name: \"agents\", id: \"12\", roletypeList: {items: "
                           "[{name: \"xmpp.supervisor\"}, {name: \"chat.allowed\"}]}}, "
                           "{name: \"bare\", id: \"0\", roletypeList: {items: []}}]}"));
        const auto locations = info->locationList().items;
        QCOMPARE(locations.size(), 1);
        QCOMPARE(locations.at(0).name(), QStringLiteral("locations/location-3"));
        // The password must arrive intact on the converted device. It is withheld later, in the
        // description and when the command is written back.
        QCOMPARE(locations.at(0).items.at(0).phonedevice().peerpass(), QStringLiteral("s3cret"));
        // The extension is the sole attribute of the fax device, so the email sent along with it
        // has been ignored.
        QCOMPARE(info->faxdevice().description(),
            QStringLiteral("faxserver::Faxdevice {attributes: {extension: \"299\"}}"));
        QCOMPARE(info->voicemailbox().description(),
            QStringLiteral("voicemailbox::Voicemailbox {save: false, eventId: \"\", eventType: \"\", "
                           "mailbox: \"201@default\", name: \"Alice\", tmstmp: \"1700000000\", format: \"\", "
                           "email: \"\"}"));
        QCOMPARE(info->queueMemberStates().items.size(), 1);
        QVERIFY(info->queueMemberStates().items.at(0).loggedin());
        // The message id belongs to the outer command alone; states nested in it must not inherit
        // the 17.
        QVERIFY(info->queueMemberStates().items.at(0).iqId().isEmpty());
        QCOMPARE(info->skillList().description(),
            QStringLiteral(
                "router::SkillList {items: [{id: 1, displayName: \"English\", type: \"\", level: \"5\", "
                "visible: false}]}"));
        QCOMPARE(info->outboundRuleList().description(),
            QStringLiteral(
                "base::OutboundRuleList {items: [{name: \"Berlin\", value: \"0\", preferred: true, "
                "showInClient: false}]}"));
        QCOMPARE(info->csProxy().description(),
            QStringLiteral("xmppuser::CsProxy {attributes: {VOIP_MEDIA: \"media.example.net\", "
                           "VOIP_SIP: \"sip.example.net\"}}"));
        QCOMPARE(info->systemConfiguration().externalFqdn(), QStringLiteral("pbx.example.net"));
        QCOMPARE(info->systemConfiguration().groupExternalNumber(), QStringLiteral("+49301234"));
        // No wire field fills these two.
        QCOMPARE(info->redirectEntry().description(),
            QStringLiteral("redirect::RedirectEntry {eventType: \"\", eventId: \"\", source: \"\", target: "
                           "\"\", old: \"\"}"));
        QVERIFY(info->subscriptionList().items.isEmpty());
        // The log line masks the devices' credentials.
        QVERIFY(!info->description().contains(QLatin1String("s3cret")));
        QVERIFY(!info->description().contains(QLatin1String("sip-201")));
    }

    // Identity attributes by the wire's values; proto3 defaults are not transmitted but still give
    // their attribute.
    void identity_data()
    {
        // This table has columns of its own because its rows vary single wire values and not whole
        // messages. The method is stored as an int so that a row can hold a number the enum does
        // not name.
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("authMethod");
        QTest::addColumn<bool>("callWaiting");
        QTest::addColumn<QString>("attributes");
        // Holds the three attributes that sort between the method and the call waiting flag. The
        // trailing comma and space belong to it, since each row that uses it continues with
        // db_011acc_callwaiting.
        const QString common = "db_003use_authrole: \"\", db_003use_id: \"0\", db_009ext_extension: \"\", ";
        QTest::newRow("no identity: no attribute at all") << false << 0 << false << "";
        // Method 0 produces no db_003use_auth_method key, but the other values still give
        // attributes: the user id reads "0", the flag "false" and the debug text is empty.
        QTest::newRow("defaults: unknown method left out, call waiting false")
            << true << 0 << false
            << common + "db_011acc_callwaiting: \"false\", db_011acc_debug: \"\", db_028pho_id: \"0\"";
        // A known method adds its key in front of the common part, here 2 as "PAM", and leaves the
        // rest of the attributes unaffected.
        QTest::newRow("PAM") << true << 2 << true
                             << "db_003use_auth_method: \"PAM\", " + common
                + "db_011acc_callwaiting: \"true\", db_011acc_debug: \"\", db_028pho_id: \"0\"";
        QTest::newRow("EXTERN") << true << 3 << false
                                << "db_003use_auth_method: \"EXTERN\", " + common
                + "db_011acc_callwaiting: \"false\", db_011acc_debug: \"\", db_028pho_id: \"0\"";
        // The number 7 has no name in the enum and is handled like 0: the key is left out, and the
        // conversion of the remaining attributes goes on.
        QTest::newRow("a method the schema does not list")
            << true << 7 << false
            << common + "db_011acc_callwaiting: \"false\", db_011acc_debug: \"\", db_028pho_id: \"0\"";
    }
    void identity()
    {
        QFETCH(bool, present);
        QFETCH(int, authMethod);
        QFETCH(bool, callWaiting);
        QFETCH(QString, attributes);
        qv::proto::legacy::UserInfo wire;
        // The mutable calls must stay inside this branch, because a single one would create the
        // identity and turn the absent case into one with defaults.
        if (present) {
            wire.mutable_identity()->set_authmethod(qv::proto::legacy::Identity::AuthMethod(authMethod));
            wire.mutable_identity()->set_callwaiting(callWaiting);
        }
        const auto info = convert(wire);
        QCOMPARE(info->identity().description(), "base::Identity {attributes: {" + attributes + "}}");
        // The flag's key tells whether an identity was sent at all. It must exist even when its
        // value is "false" and be missing when there was no identity.
        QCOMPARE(info->identity().contains("db_011acc_callwaiting"), present);
    }

    // Parts the message does not carry keep the command's defaults.
    void absentParts()
    {
        // The message does contain user information here, just with nothing in it, so the
        // conversion still returns a command.
        const auto info = convert(qv::proto::legacy::UserInfo());
        // contains() is asked instead of value(), because an empty value would not show whether
        // the key is missing or merely empty.
        QVERIFY(!info->faxdevice().contains("extension"));
        QVERIFY(!info->csProxy().contains("VOIP_SIP"));
        QVERIFY(info->roleList().items.isEmpty());
        QVERIFY(info->locationList().items.isEmpty());
        QVERIFY(info->voicemailbox().mailbox().isEmpty());
        QCOMPARE(info->iqId(), QStringLiteral("0"));
    }

    // Present but empty parts: an empty fax extension and empty proxy addresses are still keys.
    void emptyParts()
    {
        qv::proto::legacy::UserInfo wire;
        // The call looks idle but marks the fax device as present. That alone is enough for the
        // "extension" key to appear with an empty value, in contrast to absentParts.
        wire.mutable_faxdevice();
        // The public address makes the proxy present without filling either address that the
        // command keeps.
        wire.mutable_csproxy()->set_publicaddress("203.0.113.7");
        wire.mutable_rolelist()->add_roles()->set_id(5);
        const auto info = convert(wire);
        QVERIFY(info->faxdevice().contains("extension"));
        QVERIFY(info->faxdevice().value("extension").isEmpty());
        QVERIFY(info->csProxy().contains("VOIP_MEDIA"));
        QVERIFY(info->csProxy().contains("VOIP_SIP"));
        QCOMPARE(info->roleList().items.at(0).id(), QStringLiteral("5"));
        QVERIFY(info->roleList().items.at(0).roletypeList().items.isEmpty());

        qv::proto::legacy::CsProxy proxy;
        info->csProxy().fillProtoMsg(&proxy);
        // Both keys exist but are empty, and empty values are not written, so the message stays at
        // zero bytes. The public address does not come back either.
        QCOMPARE(proxy.ByteSizeLong(), size_t(0));
    }

    // A default user information written back: every part present and empty.
    void defaultWriter()
    {
        ServerMessage message;
        // All ten parts are created although the command is untouched, while the empty name,
        // appliance and features are left out. Reading a message without parts and writing it back
        // therefore does not give the same message: absent parts return as present and empty.
        UserInfo().fillProtoMsg(message);
        QCOMPARE(protocDecode(message, "qv.proto.message.ServerMessage"),
            QStringLiteral("userInfo {\n  roleList {\n  }\n  identity {\n  }\n  locationList {\n  }\n  "
                           "skillList {\n  }\n"
                           "  faxdevice {\n  }\n  voicemailbox {\n  }\n  queueMemberStates {\n  }\n"
                           "  outboundRuleList {\n  }\n  csProxy {\n  }\n  systemConfiguration {\n  }\n}\n"));
    }

    // From the wire and back: what the command keeps returns unchanged; what it does not keep (the
    // identity's phonebook id, method, display and user name, the fax email, the public address, the
    // box's format, the rules' ids and the devices' credentials) is gone.
    void writerRoundTrip()
    {
        const qv::proto::legacy::UserInfo original = fullUserInfo();
        ServerMessage written;
        // The temporary command returned by convert lives until the end of this statement, long
        // enough for the writer to finish.
        convert(original)->fillProtoMsg(written);

        // The expectation starts as a full copy from which the known losses are removed. A value
        // added to fullUserInfo is thus expected to return unless it is cleared here, which keeps
        // the list of losses explicit.
        qv::proto::legacy::UserInfo expected = original;
        expected.mutable_identity()->clear_phonebookid();
        expected.mutable_identity()->clear_authmethod();
        expected.mutable_identity()->clear_display_name();
        expected.mutable_identity()->clear_username();
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        expected.mutable_faxdevice()->clear_email();
        QT_WARNING_POP
        expected.mutable_csproxy()->clear_publicaddress();
        expected.mutable_voicemailbox()->clear_format();
        // Index 0 must exist, since the mutable accessors with an index do not add elements.
        // fullUserInfo supplies one rule, one location with one device, and one queue state for
        // the calls here and below.
        expected.mutable_outboundrulelist()->mutable_outboundrules(0)->clear_id();
        expected.mutable_outboundrulelist()->mutable_outboundrules(0)->clear_trunkid();
        auto* device = expected.mutable_locationlist()
                           ->mutable_locations(0)
                           ->mutable_deviceentries(0)
                           ->mutable_phonedevice();
        device->clear_peeruser();
        device->clear_peerpass();
        // Written back, every role carries its type list and every member state its phonebook entry,
        // also when they are empty.
        expected.mutable_rolelist()->mutable_roles(1)->mutable_roletypelist();
        // The chain is run for its effect: it creates the phonebook entry and the label list
        // inside it, both empty, just as the writer does.
        expected.mutable_queuememberstates()
            ->mutable_queuememberstates(0)
            ->mutable_phonebookentry()
            ->mutable_labellist();
        // Comparing decoded text makes a difference readable in the test output. Just the user
        // information is compared, not the envelope around it.
        QCOMPARE(protocDecode(written.userinfo(), "qv.proto.legacy.UserInfo"),
            protocDecode(expected, "qv.proto.legacy.UserInfo"));
    }

    // The attribute bag of identity, fax device and CS proxy.
    void attributeBag()
    {
        base::Identity identity;
        QVERIFY(!identity.contains("db_003use_id"));
        // A missing key yields a null string, not merely an empty one.
        QVERIFY(identity.value("db_003use_id").isNull());
        identity.insert("db_003use_id", "1");
        // Inserting an existing key replaces its value, so "2" remains and "1" is gone.
        identity.insert("db_003use_id", "2");
        QCOMPARE(identity.value("db_003use_id"), QStringLiteral("2"));
        // An empty value is stored as an entry and does not remove the key. Code that needs to
        // know whether an attribute was given must therefore use contains(), not test the value
        // for emptiness.
        identity.insert("db_011acc_debug", QString());
        QVERIFY(identity.contains("db_011acc_debug"));
        QVERIFY(identity.value("db_011acc_debug").isEmpty());

        faxserver::Faxdevice fax;
        fax.insert("extension", "299");
        // Keys are compared with regard to case, so "Extension" does not find "extension".
        QVERIFY(!fax.contains("Extension"));

        // Two copies are taken before either side changes. A later insert into copy or identity
        // must stay in that one object, and before must keep the state it had here, whichever of
        // the others is written to.
        const base::Identity before = identity;
        base::Identity copy = identity;
        copy.insert("db_009ext_extension", "201");
        identity.insert("db_003use_authrole", "ROLE_ADMIN");
        QVERIFY(!identity.contains("db_009ext_extension"));
        QVERIFY(!copy.contains("db_003use_authrole"));
        QVERIFY(!before.contains("db_009ext_extension"));
        QVERIFY(!before.contains("db_003use_authrole"));
    }
};

QTEST_GUILESS_MAIN(TestXmppuserCommands)
#include "tst_xmppusercommands.moc"
